// Envelopes and reply codes of the web-service requests.
#include "net/ws/WsBusta.h"
#include "net/ws/WsIndirizzo.h"

#include <gtest/gtest.h>

// BustaWsCall puts "Request" and "SessionCode" in front of the object's own members, each on a new
// line after a "\r" with a four-space indent, as every expected text below spells out.
TEST(WsBusta, SessionEnvelope) {
    struct Caso {
        const char* nome;
        QString json;
        QString atteso;
    };
    // Traced through the table: "{\"A\": 1}" gets the two members, then a comma, then "\"A\": 1}";
    // "{}" gets no comma, so the object stays well formed; a nested object is left as it is,
    // because only the first brace takes the members.
    const Caso casi[] = {
        {"empty text: a two-key object", {},
         QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\"\r}")},
        {"empty object: no trailing comma", QStringLiteral("{}"),
         QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\"}")},
        {"members follow a comma", QStringLiteral("{\"A\": 1}"),
         QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\",\"A\": 1}")},
        {"only the first brace", QStringLiteral("{\"A\": {\"B\": 2}}"),
         QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\",\"A\": {\"B\": 2}}")},
        {"a loop head stays in front", QStringLiteral("<loopcall>15</loopcall>{}"),
         QStringLiteral("<loopcall>15</loopcall>{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\"}")},
        {"a request already named is left alone", QStringLiteral("{\"Request\": \"Altro\"}"),
         QStringLiteral("{\"Request\": \"Altro\"}")},
        {"the name's case matters", QStringLiteral("{\"request\": \"x\"}"),
         QStringLiteral("{\r    \"Request\": \"Prova\",\r    \"SessionCode\": \"S1\",\"request\": \"x\"}")},
    };
    // SCOPED_TRACE labels each failure with the case's name, so one loop over the table still says
    // which case broke.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(BustaWsCall(QStringLiteral("Prova"), c.json, QStringLiteral("S1")), c.atteso);
    }
}

// Unlike the session envelope, BustaWsHttpCall adds only a lowercase "request" member and no
// session code. It keeps any text before the brace, matches an existing name in any case, and
// returns text that is not an object, or empty text, unchanged.
TEST(WsBusta, HttpEnvelope) {
    struct Caso {
        const char* nome;
        QString json;
        QString atteso;
    };
    const Caso casi[] = {
        {"object with members", QStringLiteral(" {\"a\": 1}"), QStringLiteral(" {\r    \"request\": \"Prova\",\"a\": 1}")},
        {"empty object", QStringLiteral("{}"), QStringLiteral("{\r    \"request\": \"Prova\"}")},
        {"named in any case", QStringLiteral("{\"REQUEST\": \"x\"}"), QStringLiteral("{\"REQUEST\": \"x\"}")},
        {"not an object", QStringLiteral("a=1"), QStringLiteral("a=1")},
        {"empty text", {}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(BustaWsHttpCall(QStringLiteral("Prova"), c.json), c.atteso);
    }
}

// Reading the table: 0 for empty text, for "{}", for a reply with a loop head in front, for
// "SuccessStatus" true and for truncated JSON. A failed reply gives its "CodeError", even when the
// code is written as a string, and -1 when it has no code.
TEST(WsBusta, ReplyErrorCode) {
    struct Caso {
        QString testo;
        int atteso;
    };
    const Caso casi[] = {
        {{}, 0},
        {QStringLiteral("{}"), 0},
        {QStringLiteral("<loopcall>3</loopcall>{\"SuccessStatus\": false, \"CodeError\": 3}"), 0},
        {QStringLiteral("{\"SuccessStatus\": true, \"CodeError\": 3}"), 0},
        {QStringLiteral("{\"SuccessStatus\": false, \"CodeError\": 5}"), 5},
        {QStringLiteral("{\"SuccessStatus\": false, \"CodeError\": \"3\"}"), 3},
        {QStringLiteral("{\"SuccessStatus\": false}"), -1},
        {QStringLiteral("{\"SuccessStatus\": fal"), 0},
    };
    for (const Caso& c : casi) {
        // SCOPED_TRACE takes standard streams, so the reply text is converted to std::string to
        // label the case.
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(ReplyErrorCode(c.testo), c.atteso);
    }
}

// "ABC123:4000" is read as a key code with no host, while names and dotted addresses are hosts. A
// missing port becomes 3055. The alternative is 6099 minus the port (3055 gives 3044, 4000 gives
// 2099), and 3054 and 40000 get none.
TEST(WsIndirizzo, HostCodeAndPorts) {
    struct Caso {
        QString testo;
        QString host, codice, porta, alternativa;
    };
    const Caso casi[] = {
        {QStringLiteral("server.example:3055"), QStringLiteral("server.example"), {}, QStringLiteral("3055"), QStringLiteral("3044")},
        {QStringLiteral("ABC123:4000"), {}, QStringLiteral("ABC123"), QStringLiteral("4000"), QStringLiteral("2099")},
        {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.1"), {}, QStringLiteral("3055"), QStringLiteral("3044")},
        {QStringLiteral("h:3054"), QStringLiteral("h"), {}, QStringLiteral("3054"), {}},
        {QStringLiteral("h:40000"), QStringLiteral("h"), {}, QStringLiteral("40000"), {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        const TIndirizzoWs i = LeggiIndirizzoWs(c.testo);
        EXPECT_EQ(i.Host, c.host);
        EXPECT_EQ(i.KeyCode, c.codice);
        EXPECT_EQ(i.Porta, c.porta);
        EXPECT_EQ(PortaAlternativa(i.Porta), c.alternativa);
    }
    // The app name becomes a lowercase path segment and the flag picks https, while "none" leaves
    // the URL with no app segment.
    EXPECT_EQ(BaseUrlWs(QStringLiteral("h"), QStringLiteral("1"), true, QStringLiteral("QvTest")),
              QStringLiteral("https://h:1/qvtest/"));
    EXPECT_EQ(BaseUrlWs(QStringLiteral("h"), QStringLiteral("1"), false, QStringLiteral("none")),
              QStringLiteral("http://h:1/"));
}
