// Nodes, search, cursor and the list files.
#include "dati/RDSList.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// Three top-level nodes ID 1..3 with NOME "a", "b", "a".
struct ListaTre {
    // AddColumns takes "type:NAME|" pairs and Add takes values ended by "|" in column order.
    ListaTre() {
        lista.AddColumns("I:ID|S:NOME|");
        lista.Add("1|a|");
        lista.Add("2|b|");
        lista.Add("3|a|");
    }
    TRDSNode* nodo(int i) const { return lista.GetNode(i); }
    TRDSList lista;
};

}  // namespace

// With no parent and node 1 as third argument, Add inserts before that node: the new node takes
// index 1 and the former nodes 1 and 2 move to 2 and 3. PrevNode and NextNode link top-level
// neighbours, and an index out of range gives null.
TEST(RDSNodes, KeepOrderLevelsAndNeighbours) {
    ListaTre t;
    TRDSNode* primo = t.nodo(0);
    TRDSNode* inserito = t.lista.Add("9|z|", nullptr, t.nodo(1));
    EXPECT_EQ(t.lista.FindIndex(inserito), 1);
    EXPECT_EQ(inserito->GetIndexNode(), 1);
    EXPECT_EQ(primo->NextNode(), inserito);
    EXPECT_EQ(inserito->PrevNode(), primo);
    EXPECT_EQ(primo->PrevNode(), nullptr);
    EXPECT_EQ(t.nodo(3)->NextNode(), nullptr);
    EXPECT_EQ(t.lista.GetNode(4), nullptr);
    EXPECT_EQ(t.lista.GetNode(-1), nullptr);

    // Adding through a node makes a child, and GetCount counts only top-level nodes.
    TRDSNode* figlio = primo->Add("10|f|");
    // Add without a text leaves every value null, as the ID check below shows.
    TRDSNode* nipote = figlio->Add();
    EXPECT_EQ(t.lista.GetCount(), 4);
    EXPECT_EQ(primo->GetChildCount(), 1);
    EXPECT_EQ(primo->GetNode(0), figlio);
    EXPECT_EQ(primo->GetNode(1), nullptr);
    EXPECT_EQ(figlio->Parent(), primo);
    EXPECT_EQ(figlio->Level(), 1);
    EXPECT_EQ(nipote->Level(), 2);
    EXPECT_EQ(figlio->GetsValore("NOME"), "f");
    EXPECT_TRUE(nipote->GetValore("ID").isNull());
    EXPECT_EQ(figlio->NextNode(), nullptr);  // children are not in the top-level order
    // Children share the list's columns, and column lookup ignores case.
    EXPECT_EQ(figlio->GetColumnIndex("nome"), 1);

    delete figlio;  // leaves its parent, takes its child along
    EXPECT_EQ(primo->GetChildCount(), 0);
    delete inserito;  // leaves the list
    EXPECT_EQ(t.lista.GetCount(), 3);
    EXPECT_EQ(primo->NextNode(), t.nodo(1));
    // ClearNodes removes every node but keeps the columns.
    t.lista.ClearNodes();
    EXPECT_EQ(t.lista.GetCount(), 0);
    EXPECT_EQ(t.lista.ColumnCount(), 2);
}

// FindNode compares the value in one column of top-level nodes only, starting at the start node
// itself, passing over the excluded node and, when asked, hidden ones; a column below 0 counts as
// 0 and one past the last finds nothing.
TEST(RDSNodes, FindNodeScansTopLevelNodesFromTheStart) {
    ListaTre t;
    t.nodo(0)->Add("4|c|");
    // Node 2 is hidden for the cases that search visible nodes only.
    t.nodo(2)->Visible = false;
    struct Caso {
        QVariant valore;
        int colonna;
        bool soloVisibili;
        int escludi, inizio;  // node index or -1
        int atteso;
    } casi[] = {
        {"a", 1, false, -1, -1, 0},
        {"a", 1, false, -1, 0, 0},   // the start node itself matches
        {"a", 1, false, 0, -1, 2},   // excluded
        {"a", 1, true, 0, -1, -1},   // the other one is hidden
        {"a", 1, false, -1, 1, 2},
        {2, 0, false, -1, -1, 1},
        {2, -5, false, -1, -1, 1},   // a column below 0 counts as 0
        {"c", 1, false, -1, -1, -1},  // children are not searched
        {"b", 7, false, -1, -1, -1},
    };
    for (const Caso& c : casi) {
        TRDSNode* trovato = t.lista.FindNode(c.valore, c.colonna, c.soloVisibili,
                                             c.escludi >= 0 ? t.nodo(c.escludi) : nullptr,
                                             c.inizio >= 0 ? t.nodo(c.inizio) : nullptr);
        EXPECT_EQ(trovato, c.atteso >= 0 ? t.nodo(c.atteso) : nullptr)
            << c.valore.toString().toStdString() << " col " << c.colonna;
    }
}

// First, Next and Eof walk the top-level nodes, and fields can be read by index or by name in any
// case; with ShowError false, reads past the end give the defaults checked below.
TEST(RDSCursor, WalksTheTopLevelNodes) {
    ListaTre t;
    t.lista.ShowError = false;
    QStringList visti;
    for (t.lista.First(); !t.lista.Eof(); t.lista.Next())
        visti << QString::number(t.lista.iCampo("ID")) + t.lista.sCampo(1) + t.lista.vCampo("nome").toString();
    EXPECT_EQ(visti, QStringList({"1aa", "2bb", "3aa"}));
    // Past the end: the defaults.
    EXPECT_EQ(t.lista.sCampo("NOME"), "");
    EXPECT_EQ(t.lista.iCampo(0), 0);
    EXPECT_EQ(t.lista.fCampo(0), 0);
    EXPECT_EQ(t.lista.cCampo(0), 0);
    EXPECT_FALSE(t.lista.bCampo(0));
    EXPECT_FALSE(t.lista.dCampo(0).isValid());
    EXPECT_TRUE(t.lista.vCampo(0).isNull());
    // Prior from past the end steps back to the last node, whose NOME is "a".
    t.lista.Prior();
    EXPECT_EQ(t.lista.sCampo("nome"), "a");
    EXPECT_FALSE(t.lista.Eof());
}

// SaveList writes the structure line and then one line per top-level node, each ended by CRLF;
// booleans become 1 or 0, a null value an empty field, and in text the separator, blank, % and è
// become percent escapes of their UTF-8 bytes. The child is not written.
TEST(RDSFiles, SaveAndLoadAList) {
    TempHome home;
    TRDSList lista;
    lista.AddColumns("I:ID|S:NOTE|B:OK|L:PICCOLO|");
    TRDSNode* nodo = lista.Add();
    nodo->SetiValore("ID", 1);
    nodo->SetsValore("NOTE", QStringLiteral("a|b c%d è"));
    nodo->SetbValore("OK", true);
    nodo->Add("99|figlio|")->SetsValore("NOTE", "figlio");
    lista.Add("2||0|-3|");
    lista.SaveList(home.File("lista.txt"));
    EXPECT_EQ(home.Read("lista.txt"), "I:ID|S:NOTE|B:OK|L:PICCOLO|\r\n"
                                      "1|a%7Cb%20c%25d%20%C3%A8|1||\r\n"
                                      "2||0|-3|\r\n");

    TRDSList letta;
    // The column and node added here must be replaced, since LoadList clears the list by default.
    letta.AddColumns("S:DA_TOGLIERE|");
    letta.Add("x|");
    letta.LoadList(home.File("lista.txt"));
    EXPECT_EQ(letta.GetRDSStruct(), "I:ID|S:NOTE|B:OK|L:PICCOLO|");
    ASSERT_EQ(letta.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(letta.GetNode(i)->Values(), lista.GetNode(i)->Values()) << i;
    EXPECT_EQ(letta.GetNode(0)->GetChildCount(), 0);

    // Without ClearAll the nodes are added to what is there.
    letta.LoadList(home.File("lista.txt"), false);
    // The second load adds two more nodes, and the same structure line adds no new columns.
    EXPECT_EQ(letta.GetCount(), 4);
    EXPECT_EQ(letta.ColumnCount(), 4);
}

// A structure line alone gives columns and no nodes, a last line without newline is still read, an
// empty line in between counts as a node, an empty file gives nothing, and the binary case gives
// no column but one node.
TEST(RDSFiles, LoadsEdgeCaseFiles) {
    TempHome home;
    struct Caso {
        const char* nome;
        QByteArray contenuto;
        int colonne, nodi;
    } casi[] = {
        {"solo struttura", "I:ID|S:NOME|\r\n", 2, 0},
        {"senza a capo", "I:ID|\n1|", 1, 1},
        {"righe vuote", "I:ID|\n\n1|\n", 1, 2},
        {"vuoto", "", 0, 0},
        {"binario", QByteArray("\xff\x00|:|\n\x00\x01|%|%%|\n", 14), 0, 1},
    };
    for (const Caso& c : casi) {
        // The same file is overwritten for each case, and each case loads into a fresh list.
        home.Write("f.txt", c.contenuto);
        TRDSList lista;
        lista.LoadList(home.File("f.txt"));
        EXPECT_EQ(lista.ColumnCount(), c.colonne) << c.nome;
        EXPECT_EQ(lista.GetCount(), c.nodi) << c.nome;
    }
    TRDSList lista;
    lista.AddColumns("I:ID|");
    lista.Add("1|");
    // Loading a missing file leaves the list as it was.
    lista.LoadList(home.File("manca.txt"));
    EXPECT_EQ(lista.GetCount(), 1);  // a missing file does nothing
}

// The resource sets RDSStructName along with columns and nodes; unlike a missing file, a missing
// resource empties the list, columns included.
TEST(RDSFiles, LoadsFromTheProgramsResources) {
    TRDSList lista;
    lista.LoadListFromResource("rds_prova");
    EXPECT_EQ(lista.RDSStructName, "PROVA");
    ASSERT_EQ(lista.GetCount(), 2);
    EXPECT_EQ(lista.GetNode(1)->GetsValore("NOME"), "due parole");
    lista.LoadListFromResource("manca");
    EXPECT_EQ(lista.GetCount(), 0);
    EXPECT_EQ(lista.ColumnCount(), 0);
}
