// The instance guard is a named mutex: another process sees it while its
// holder runs, and it goes with the holder.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <gtest/gtest.h>

namespace {

std::string NomeUnico(const char* base) { return std::string(base) + std::to_string(GetCurrentProcessId()); }

constexpr int kAcquisita = static_cast<int>(platform::InstanceGuard::Acquired);
constexpr int kAltrove = static_cast<int>(platform::InstanceGuard::HeldElsewhere);

}  // namespace

TEST(GuardiaIstanza, ASecondProcessSeesTheFirst) {
    const std::string nome = NomeUnico("QuorvaneProvaGuardia");
    ASSERT_EQ(platform::AcquireInstanceGuard(nome), platform::InstanceGuard::Acquired);
    EXPECT_EQ(EseguiFiglio({"--tieni-guardia", nome}), kAltrove);
    // The same process asking again is a second instance too.
    EXPECT_EQ(platform::AcquireInstanceGuard(nome), platform::InstanceGuard::HeldElsewhere);
    // Another name is free.
    EXPECT_EQ(EseguiFiglio({"--tieni-guardia", nome + "Altro"}), kAcquisita);
}

TEST(GuardiaIstanza, GoesWithTheProcessThatHeldIt) {
    const std::string nome = NomeUnico("QuorvaneProvaUscita");
    ASSERT_EQ(EseguiFiglio({"--tieni-guardia", nome}), kAcquisita);
    EXPECT_EQ(EseguiFiglio({"--tieni-guardia", nome}), kAcquisita);
    EXPECT_EQ(platform::AcquireInstanceGuard(nome), platform::InstanceGuard::Acquired);
}
