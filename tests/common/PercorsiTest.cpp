// Whether a path lies in a folder: the check that keeps installs and
// archives inside their target, a drive's root included.
#include "common/Percorsi.h"

#include <gtest/gtest.h>

namespace {

TEST(Percorsi, APathLiesInAFolderOnlyBelowIt) {
    const struct {
        const char* cartella;
        const char* percorso;
        bool dentro;
    } casi[] = {
        {"/srv/app", "/srv/app/x.exe", true},
        {"/srv/app", "/srv/app", true},
        {"/srv/app", "/srv/application/x.exe", false},
        {"/srv/app", "/srv/x.exe", false},
        {"/", "/x.exe", true},
        {"/", "/Tools/x.exe", true},
        {"D:/", "D:/Tools/x.exe", true},
        {"D:/", "D:/", true},
        {"D:/", "E:/x.exe", false},
        {"D:/App", "D:/App2/x.exe", false},
        {"", "/x.exe", false},
        {"/srv/app", "", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(isSottoCartella(c.cartella, c.percorso), c.dentro) << c.cartella << " " << c.percorso;
}

}  // namespace
