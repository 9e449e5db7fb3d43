#pragma once

// The small system-handle holder the application object and components carry. Nothing
// in the framework sets the handle; close and the destructor only let it go.
class tyxMutex {
public:
    tyxMutex();
    virtual ~tyxMutex();
    tyxMutex(const tyxMutex&) = delete;
    tyxMutex& operator=(const tyxMutex&) = delete;

    void close();
    void* getHandle() const { return handle; }

private:
    void* handle = nullptr;
};
