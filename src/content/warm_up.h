#pragma once

#include <functional>
#include <vector>

/// What the loading screen waits for: reading and checking the levels, the art and the sounds.
std::vector<std::function<void()>> WarmUpJobs();
