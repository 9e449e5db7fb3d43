/*
 * Clears the stored handle pointer on close and on destruction.
 */
#include "framework/ui/tyxMutex.h"

tyxMutex::tyxMutex() = default;
tyxMutex::~tyxMutex() { close(); }
void tyxMutex::close() { handle = nullptr; }
