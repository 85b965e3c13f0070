#pragma once
// Included before any RapidJSON header: its internal checks raise instead of
// aborting the program.
#include <stdexcept>

#ifndef RAPIDJSON_ASSERT
#define RAPIDJSON_ASSERT(x) \
    do { \
        if (!(x)) \
            throw std::logic_error("RapidJSON: " #x); \
    } while (false)
#endif
#define RAPIDJSON_HAS_STDSTRING 0
