#pragma once

// Something whose items can be ordered pairwise. The table carries it as a base and
// answers 0: its rows are ordered by the database, never compared in memory.
class tyxSortable {
public:
    virtual ~tyxSortable() = default;
    virtual int compare(void* first, void* second) = 0;
};
