// The data-collection endpoints of quorvane-server as a black box: raw form
// posts on a socket, the records read back from the store it writes.
#include "RichiestaGrezza.h"
#include "common/FirmaRecord.h"
#include "support/PostgresProcess.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The two collection endpoints. Each checks a keycall against its own key, so a Vuro record signed
// with the FE key must be refused (the "key of the other page" case below).
const QByteArray kPercorsoFE = "/quorvane/datifatturael.php";
const QByteArray kPercorsoVuro = "/datinewVUROstore.php";

// Builds an electronic-invoice record of 29 fields, each followed by "|". Only the company name
// varies, so two records can differ in a single field. Cutting the last field gives the 28-field
// case that the second test expects to be refused.
QString RecordFE(const QString& ragioneSociale = QStringLiteral("Bottega Rossi S.r.l.")) {
    return QStringLiteral("C0042|") + ragioneSociale +
           QStringLiteral("|Via Roma 1|20100|Milano|MI|0212345678|info@rossi.it|00000000000|00000000000|rossi@pec.it|"
                          "Rossi|Mario|RSSMRA85T10A562S|3331234567|mario@rossi.it|RF01|MI|123456|10000|0|0|1|500|0|0|"
                          "avvisi@rivenditore.it|0|0|");
}

// Both values are percent-encoded, so characters in the record such as '&', '=', '%' and quotes
// reach the server as data. Without this, the '&' in "L''Arte & Gusto" would start a new form
// field.
QByteArray Form(const QString& data, const QString& keycall) {
    return "data=" + QUrl::toPercentEncoding(data) + "&keycall=" + QUrl::toPercentEncoding(keycall);
}

using Risposta = RispostaHttp;

// TestoRichiesta adds Content-Length for a POST and asks for "Connection: close", so InviaHttp
// reads the whole answer until the server closes.
Risposta Posta(int port, const QByteArray& path, const QByteArray& body) {
    return InviaHttp(port, TestoRichiesta("POST", path, "Content-Type: application/x-www-form-urlencoded\r\n", body));
}

// The rows of a table, each as its fields joined by "|" (the id and the time left out).
QStringList Righe(QSqlDatabase db, const QString& tabella) {
    QStringList righe;
    // A failure to open or to query comes back as a one-element list holding the error text. The
    // EXPECT that compares rows then shows that text instead of a bare mismatch.
    if (!db.open()) return {QStringLiteral("cannot open: ") + db.lastError().text()};
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" ORDER BY id"))) return {q.lastError().text()};
    while (q.next()) {
        QStringList campi;
        // Columns 0 and 1 are skipped. Each remaining value gets a trailing bar, which rebuilds
        // the posted string. For example, the three stored columns of the Vuro record join back to
        // "C0042|VURO L''Aquila|Corso Italia 7 - Pisa|".
        for (int i = 2; i < q.record().count(); ++i) campi << q.value(i).toString();
        righe << campi.join(u'|') + u'|';
    }
    db.close();
    return righe;
}

// Reads through a separate connection named "lettura" to the server's SQLite file.
QStringList RigheSqlite(const ServerProcess& server, const QString& tabella) {
    QStringList righe;
    {
        // The QSqlDatabase handle lives only in this inner scope, so it is destroyed before
        // removeDatabase; Qt warns when a connection is removed while a handle to it is still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lettura"));
        db.setDatabaseName(server.DatabaseFile());
        righe = Righe(db, tabella);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lettura"));
    return righe;
}

}  // namespace

// Both endpoints accept a correctly signed record and store it unchanged. The company name mixes a
// doubled quote, '&', '=', '%' and an accented letter, to check that form decoding and storing
// keep each character.
TEST(RaccoltaDatiServer, AcceptsSignedRecordsAndStoresEveryField) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    const QString fe = RecordFE(QStringLiteral("L''Arte & Gusto = 100% Città"));
    Risposta r = Posta(server.Port(), kPercorsoFE, Form(fe, KeycallRecord(fe, ChiaveRecordFE())));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.corpo, "ACCEPT");
    // The Vuro record has three fields: code, name and address.
    const QString vuro = QStringLiteral("C0042|VURO L''Aquila|Corso Italia 7 - Pisa|");
    r = Posta(server.Port(), kPercorsoVuro, Form(vuro, KeycallRecord(vuro, ChiaveRecordVuro())));
    EXPECT_EQ(r.corpo, "ACCEPT");
    EXPECT_EQ(RigheSqlite(server, QStringLiteral("dati_fattura_elettronica")), QStringList{fe});
    EXPECT_EQ(RigheSqlite(server, QStringLiteral("dati_vuro_store")), QStringList{vuro});
}

// Each malformed, unsigned or wrongly signed post is refused with an error status and a REFUSED
// body. None of them may store a row, and the same server must still accept a valid post
// afterwards.
TEST(RaccoltaDatiServer, RefusesWhatItCannotTrustAndStoresNothing) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    const QString fe = RecordFE();
    const QString keycall = KeycallRecord(fe, ChiaveRecordFE());
    // Changes the first character ('a' becomes 'b', anything else becomes 'a'), so the copy always
    // differs from the right keycall.
    QString altro = keycall;
    altro[0] = altro[0] == u'a' ? u'b' : u'a';
    // Searching backward from index -2 skips the final bar and finds the bar before it. left()
    // then keeps 28 fields, each with its bar, and drops the 29th.
    const QString ventotto = fe.left(fe.lastIndexOf(u'|', -2) + 1);
    const QString vuro = QStringLiteral("C0042|VURO|Pisa|");
    const struct {
        const char* caso;
        QByteArray path;
        QByteArray body;
    } casi[] = {
        {"tampered keycall", kPercorsoFE, Form(fe, altro)},
        {"record changed after signing", kPercorsoFE, Form(RecordFE(QStringLiteral("Altra S.p.A.")), keycall)},
        {"missing keycall", kPercorsoFE, "data=" + QUrl::toPercentEncoding(fe)},
        {"empty keycall", kPercorsoFE, Form(fe, {})},
        {"key of the other page", kPercorsoVuro, Form(vuro, KeycallRecord(vuro, ChiaveRecordFE()))},
        {"28 fields", kPercorsoFE, Form(ventotto, KeycallRecord(ventotto, ChiaveRecordFE()))},
        {"no final bar", kPercorsoVuro, Form(vuro.chopped(1), KeycallRecord(vuro.chopped(1), ChiaveRecordVuro()))},
        {"not a form", kPercorsoFE, "\x01\x02garbage&&=="},
        {"field named twice", kPercorsoFE, Form(fe, keycall) + "&data=x"},
        {"empty body", kPercorsoVuro, ""},
    };
    // All cases go to one running server, in order. A case that broke it would also fail the cases
    // after it and the final ACCEPT check.
    for (const auto& c : casi) {
        const Risposta r = Posta(server.Port(), c.path, c.body);
        EXPECT_GE(r.status, 400) << c.caso;
        EXPECT_NE(r.corpo, "ACCEPT") << c.caso;
        EXPECT_TRUE(r.corpo.startsWith("REFUSED")) << c.caso << ": " << r.corpo.constData();
    }
    // Both tables must stay empty, including after the cases whose record or keycall alone is well
    // formed.
    EXPECT_TRUE(RigheSqlite(server, QStringLiteral("dati_fattura_elettronica")).isEmpty());
    EXPECT_TRUE(RigheSqlite(server, QStringLiteral("dati_vuro_store")).isEmpty());
    // Still serving after all that.
    EXPECT_EQ(Posta(server.Port(), kPercorsoVuro, Form(vuro, KeycallRecord(vuro, ChiaveRecordVuro()))).corpo, "ACCEPT");
}

// What the store says of its failure stays in the server's log.
TEST(RaccoltaDatiServer, AStoreFailureIsNotDescribedToTheClient) {
    // Proves that a store failure reaches the client only as a fixed text with status 500, never
    // as the database's message.
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    {
        // Dropping the table through a second connection, behind the running server, makes the
        // next insert fail. The signature check still passes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guasto"));
        db.setDatabaseName(server.DatabaseFile());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE dati_fattura_elettronica")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("guasto"));
    const QString fe = RecordFE();
    const Risposta r = Posta(server.Port(), kPercorsoFE, Form(fe, KeycallRecord(fe, ChiaveRecordFE())));
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.corpo, "REFUSED: not stored");
}

// Same signed post as with SQLite, but stored in a PostgreSQL instance started for the test. The
// stored row is then read back with the QPSQL driver.
TEST(RaccoltaDatiServer, StoresInPostgreSQL) {
    if (PostgresProcess::BinFolder().isEmpty()) GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    PostgresProcess postgres;
    ASSERT_TRUE(postgres.isRunning()) << postgres.Error().toStdString();
    // Passing "--database" with the instance's URL points the server at PostgreSQL instead of its
    // SQLite file.
    ServerProcess server({QStringLiteral("--database"), postgres.Url()});
    ASSERT_TRUE(server.isRunning());
    const QString fe = RecordFE();
    EXPECT_EQ(Posta(server.Port(), kPercorsoFE, Form(fe, KeycallRecord(fe, ChiaveRecordFE()))).corpo, "ACCEPT");
    // The altered record carries the keycall of the original. It must be refused, so only the
    // first record may be stored.
    QString altro = fe;
    altro.replace(QStringLiteral("Rossi"), QStringLiteral("Bianchi"));
    EXPECT_NE(Posta(server.Port(), kPercorsoFE, Form(altro, KeycallRecord(fe, ChiaveRecordFE()))).corpo, "ACCEPT");
    QStringList righe;
    {
        // A folder path given as the host name makes the PostgreSQL client use the Unix socket in
        // that folder. Reading connects as postgres to the database quorvane.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg"));
        db.setHostName(postgres.SocketFolder());
        db.setPort(postgres.Port());
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("quorvane"));
        righe = Righe(db, QStringLiteral("dati_fattura_elettronica"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pg"));
    EXPECT_EQ(righe, QStringList{fe});
}

// The password comes from the environment, as for any PostgreSQL client.
TEST(RaccoltaDatiServer, PostgreSQLPasswordFromTheEnvironment) {
    if (PostgresProcess::BinFolder().isEmpty()) GTEST_SKIP() << "PostgreSQL server binaries are not installed";
    // The instance requires the password "Segreta.1". The server is given no password argument,
    // only this PGPASSWORD for the scope.
    const ScopedEnv password("PGPASSWORD", "Segreta.1");
    PostgresProcess postgres(QStringLiteral("Segreta.1"));
    ASSERT_TRUE(postgres.isRunning()) << postgres.Error().toStdString();
    ServerProcess server({QStringLiteral("--database"), postgres.Url()});
    ASSERT_TRUE(server.isRunning());
    const QString fe = RecordFE();
    EXPECT_EQ(Posta(server.Port(), kPercorsoFE, Form(fe, KeycallRecord(fe, ChiaveRecordFE()))).corpo, "ACCEPT");

    // The second ScopedEnv sets a password that differs only in case. On restart the server cannot
    // log in to its store, so it must not keep running.
    const ScopedEnv sbagliata("PGPASSWORD", "segreta.1");
    server.Restart({QStringLiteral("--database"), postgres.Url()});
    EXPECT_FALSE(server.isRunning());
}

TEST(RaccoltaDatiServer, UnreachableStoreStopsTheServerAtStart) {
    // No socket folder exists at /nonexistent, so the store cannot be reached at start and the
    // server must not run.
    ServerProcess server({QStringLiteral("--database"), QStringLiteral("postgresql://nobody@/none?host=/nonexistent&port=1")});
    EXPECT_FALSE(server.isRunning());
}
