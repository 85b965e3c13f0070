// Main of the Win32 backend's tests. The program also plays the child in
// the tests that need a second process (see RuoloFiglio).
#include "Win32Support.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (const int codice = RuoloFiglio(); codice >= 0) return codice;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
