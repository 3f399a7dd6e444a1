#pragma once

/// The kit's groups and entry points.
enum class GROUP { WORLD, CITY, SYSTEM, NEW, LEVEL, ME, NEWPERSON };
