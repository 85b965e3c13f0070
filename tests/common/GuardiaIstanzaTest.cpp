// Where the single-instance guard keeps its lock file when the user has no
// runtime folder, and what it refuses to use.
#include "common/platform/Platform.h"
#include "support/ScopedEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::InstanceGuard;

// With XDG_RUNTIME_DIR cleared and TMPDIR and XDG_CACHE_HOME pointed at fresh folders, the guard's
// first choice is tmp/quorvane-<uid> and its fallback is cache/quorvane, both removable by each
// test.
class GuardiaIstanza : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid() && cache.isValid() && altrove.isValid()); }

    // A name of its own per call: a lock taken stays taken until the process ends.
    std::string Nome() { return "QvGuardia" + std::to_string(QCoreApplication::applicationPid()) + "_" + std::to_string(++n); }
    QString Propria() const { return tmp.filePath(QStringLiteral("quorvane-%1").arg(getuid())); }
    QString Cache() const { return cache.filePath(QStringLiteral("quorvane")); }

    // Declared before the ScopedEnv members, which read their paths: members are initialised in
    // declaration order, so the folders already exist when the variables are set.
    QTemporaryDir tmp, cache, altrove;
    ScopedEnv runtime{"XDG_RUNTIME_DIR", {}, true};
    ScopedEnv tmpdir{"TMPDIR", tmp.path().toLocal8Bit()};
    ScopedEnv xdgCache{"XDG_CACHE_HOME", cache.path().toLocal8Bit()};
    int n = 0;
};

}  // namespace

TEST_F(GuardiaIstanza, OwnFolderInTheTemporaryFolderIsMadePrivate) {
    const std::string nome = Nome();
    EXPECT_EQ(platform::AcquireInstanceGuard(nome), InstanceGuard::Acquired);
    // The lock from the first call is still held by this process, so a second request for the same
    // name is refused.
    EXPECT_EQ(platform::AcquireInstanceGuard(nome), InstanceGuard::HeldElsewhere);
    struct stat st{};
    ASSERT_EQ(lstat(Propria().toLocal8Bit().constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The folder the guard makes must be readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(QFile::exists(Propria() + u'/' + QString::fromStdString(nome) + QStringLiteral(".lock")));
}

TEST_F(GuardiaIstanza, AFolderThatIsALinkOrNotTheUsersFallsBackToTheCache) {
    struct Caso {
        const char* nome;
        std::function<bool()> prepara;  // false: cannot be set up here
    };
    // The two cases are a symbolic link to a foreign folder and a real folder owned by another
    // uid.
    const Caso casi[] = {
        {"link to another folder", [&] { return QFile::link(altrove.path(), Propria()); }},
        {"another user's folder",
         [&] { return QDir().mkdir(Propria()) && chown(Propria().toLocal8Bit().constData(), 65534, 65534) == 0; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(Propria());
        QDir(Propria()).removeRecursively();
        QDir(Cache()).removeRecursively();
        if (!c.prepara()) {
            // The case may only be skipped when it truly cannot be set up, that is, when the tests
            // are not running as root.
            EXPECT_NE(geteuid(), 0u) << "root can set this case up";
            continue;
        }
        const std::string nome = Nome();
        EXPECT_EQ(platform::AcquireInstanceGuard(nome), InstanceGuard::Acquired);
        EXPECT_EQ(platform::AcquireInstanceGuard(nome), InstanceGuard::HeldElsewhere);
        EXPECT_TRUE(QFile::exists(Cache() + u'/' + QString::fromStdString(nome) + QStringLiteral(".lock")));
        // Nothing may be created through the link in the folder it points to.
        EXPECT_TRUE(QDir(altrove.path()).isEmpty());
        EXPECT_FALSE(QFile::exists(Propria() + u'/' + QString::fromStdString(nome) + QStringLiteral(".lock")));
    }
}

TEST_F(GuardiaIstanza, ALockFileThatIsALinkIsNotFollowed) {
    const std::string nome = Nome();
    ASSERT_TRUE(QDir().mkdir(Propria()));
    const QString bersaglio = altrove.filePath(QStringLiteral("bersaglio"));
    ASSERT_TRUE(QFile::link(bersaglio, Propria() + u'/' + QString::fromStdString(nome) + QStringLiteral(".lock")));
    std::string perche;
    // The link is refused rather than followed: the guard returns Unavailable with a reason, and
    // the link's target is never created.
    EXPECT_EQ(platform::AcquireInstanceGuard(nome, &perche), InstanceGuard::Unavailable);
    EXPECT_FALSE(perche.empty());
    EXPECT_FALSE(QFileInfo::exists(bersaglio));
}

TEST_F(GuardiaIstanza, NoUsableFolderSaysWhy) {
    ASSERT_TRUE(QFile::link(altrove.path(), Propria()));
    ASSERT_TRUE(QFile::link(altrove.path(), Cache()));
    std::string perche;
    EXPECT_EQ(platform::AcquireInstanceGuard(Nome(), &perche), InstanceGuard::Unavailable);
    // With both folders unusable, the reason must name each one, so the user can see where the
    // lock was looked for.
    EXPECT_NE(perche.find(Propria().toStdString()), std::string::npos) << perche;
    EXPECT_NE(perche.find(Cache().toStdString()), std::string::npos) << perche;
    EXPECT_TRUE(QDir(altrove.path()).isEmpty());
}
