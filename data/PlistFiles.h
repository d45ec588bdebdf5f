#pragma once
// The data files as the game saves them: where they live (the writable directory), writing a
// whole dictionary to one of them, and merging one dictionary into another. Every save prints
// the whole tree and replaces the file crash-safely, so a file on disk always holds either its
// old content or its new one. Main thread only.
#include "platform/base/ValueDict.h"

#include <string>

// The writable directory as the platform reports it, ending in "/"; the data files lie in it.
std::string getSaveFilePath();

// Writes `dictionary` to getSaveFilePath() + fileName as a property list. `flag` is kept for
// the callers that pass it and has no effect. A failure is logged, and the tree in memory is
// untouched, so the next save of the file writes it in full again.
void writeToFile(const engine::ValueDict* dictionary, const std::string& fileName, bool flag = true);

// Sets target[key] = source[key] for every key of source, in source's order (the same value
// objects, now held by both). A key already in target with a different object moves to the end.
void addEntriesFromDictionary(const engine::ValueDict* source, engine::ValueDict* target);
