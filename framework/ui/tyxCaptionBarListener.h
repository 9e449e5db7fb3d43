#pragma once

// Receives the clicks on a caption bar's boxes (the main frame implements it).
class tyxCaptionBarListener {
public:
    virtual ~tyxCaptionBarListener() = default;
    virtual void minimizeClicked() = 0;
    virtual void maximizeClicked() = 0;
    virtual void closeClicked() = 0;
};
