#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/PrefabLibrary.h"

namespace prowler::fuzz {

// One engine for the whole fuzzing run, with every engine and game type registered; its template
// library is the data folder's (PROWLER_DATA_DIR).
platform::Engine& FuzzEngine();
std::shared_ptr<platform::PrefabLibrary> DataPrefabs();

}  // namespace prowler::fuzz
