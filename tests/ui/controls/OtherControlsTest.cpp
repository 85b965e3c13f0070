// The kit's other controls: shaped and line buttons, framed and labelled
// edits, drop-downs, settings-file links, notifications and the record grid
// with its text file.
#include "support/TempHome.h"
#include "support/TestoLog.h"
#include "ui/controls/LineBtn.h"
#include "ui/controls/RDSScroll.h"
#include "ui/controls/UiCB.h"
#include "ui/controls/UiCheck.h"
#include "ui/controls/UiDate.h"
#include "ui/controls/UiLabEdit.h"
#include "ui/controls/UiMemo.h"
#include "ui/controls/WsBtn.h"
#include "ui/controls/WsCB.h"
#include "ui/controls/WsEdit.h"
#include "ui/controls/WsNotify.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Cloner.h"
#include "common/IniFile.h"
#include "ui/list/UiList.h"
#include "ui/list/UiListNode.h"
#include "ui/kit/ScrollBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ---- shaped buttons ----

struct ShapeCase {
    // A point the shape's outline must contain and one it must not, for a 200 x 100 button with
    // radius 0.
    TBtnShape shape;
    QPointF inside, outside;
};

class WsBtnShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WsBtnShape, OutlineTakesTheShape) {
    TwsBtn b;
    b.resize(200, 100);
    // Radius 0 keeps the test points independent of any default corner radius.
    b.SetRadius(0);
    b.SetBtnShape(GetParam().shape);
    const QPainterPath outline = b.Outline();
    EXPECT_TRUE(outline.contains(GetParam().inside));
    EXPECT_FALSE(outline.contains(GetParam().outside));
}

// Square, circle and rounded square are centred in the 200 x 100 box. The square spans x 50 to
// 150, so (20,50) lies outside it.
INSTANTIATE_TEST_SUITE_P(Shapes, WsBtnShape, ::testing::Values(
    ShapeCase{bsRectangle, {2, 2}, {-1, 50}},
    ShapeCase{bsSquare, {100, 50}, {20, 50}},            // a centred square, 100 wide
    ShapeCase{bsCircle, {100, 50}, {55, 5}},             // the square's corner is outside the circle
    ShapeCase{bsCurvedRectangle, {100, 2}, {3, 3}},      // ends rounded by half the height
    ShapeCase{bsElongatedHexagon, {100, 50}, {2, 2}},    // bevelled corners
    ShapeCase{bsHexagon, {100, 50}, {53, 3}},
    ShapeCase{bsLeafRectangle, {3, 3}, {197, 3}},        // top-left square, top-right rounded
    ShapeCase{bsRoundedSquare, {100, 50}, {51, 1}}));

TEST(WsBtn, PicturePlacementSharesTheButtonWithTheCaption) {
    const QRectF box(0, 0, 200, 100);
    // The size is a percentage of the side being split. 40 % of 200 wide gives 80 for the picture
    // and leaves 120 for the caption; 25 % of 100 high gives 25.
    EXPECT_EQ(BtnImageArea(biaLeft, box, 40), QRectF(0, 0, 80, 100));
    EXPECT_EQ(BtnTextArea(biaLeft, box, 40), QRectF(80, 0, 120, 100));
    EXPECT_EQ(BtnImageArea(biaBottom, box, 25), QRectF(0, 75, 200, 25));
    EXPECT_EQ(BtnTextArea(biaTop, box, 25), QRectF(0, 25, 200, 75));
    // biaNone has no picture area and biaFullOnlyImage no caption area, and both yield an empty
    // rectangle.
    EXPECT_EQ(BtnImageArea(biaNone, box, 40), QRectF());
    EXPECT_EQ(BtnTextArea(biaFullOnlyImage, box, 40), QRectF());
    // The side picture follows the button's own rounded outline.
    const QPainterPath outline = BtnOutline(bsCurvedRectangle, box, {});
    // The side picture is clipped to the curved outline. The rounded corner (2,2) is out, (60,50)
    // inside the 80-wide area is in, and (90,50) past the area is out.
    const QPainterPath side = BtnImageOutline(bisSide, biaLeft, BtnImageArea(biaLeft, box, 40), outline);
    EXPECT_FALSE(side.contains(QPointF(2, 2)));
    EXPECT_TRUE(side.contains(QPointF(60, 50)));
    EXPECT_FALSE(side.contains(QPointF(90, 50)));
}

TEST(WsBtn, AClickOnTheShapeRunsTheHandlerButNotOneOnItsCorner) {
    TwsBtn b;
    // On a 100 x 100 circle, the centre click counts. The corner point (3,3) lies outside the
    // shape and must not count.
    b.resize(100, 100);
    b.SetBtnShape(bsCircle);
    int clicks = 0;
    b.OnClick = [&](QObject*) { ++clicks; };
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
}

// ---- line buttons ----

TEST(LineBtn, SinksWhilePressedAndStaysDownWhenSelected) {
    TLineBtn b;
    b.resize(100, 40);
    QStringList states;
    // Logs every state change with the down or up state reported at that moment.
    b.OnStateChanged = [&](QObject*) { states << (b.IsDown() ? "giù" : "su"); };
    b.show();
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_TRUE(b.IsDown());
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_FALSE(b.IsDown());
    // Selecting raises the third state event. SetUp on a selected button leaves it down and raises
    // no further event.
    b.SetSelected(true);
    b.SetUp();
    EXPECT_TRUE(b.IsDown());
    EXPECT_EQ(states, QStringList({"giù", "su", "giù"}));
    // The face is drawn lower when down: its top row shows the background's colour no more.
    b.SetColor(0xFFFF0000);
    b.SetSelected(false);
    const QImage up = b.grab().toImage();
    b.SetDown();
    const QImage down = b.grab().toImage();
    EXPECT_EQ(QColor(up.pixel(50, 1)).rgb(), QColor(Qt::red).rgb());
    EXPECT_NE(QColor(down.pixel(50, 1)).rgb(), QColor(Qt::red).rgb());
}

// ---- drop-downs ----

TEST(UiCB, KeepsItemsSortedAndFindsThemByCode) {
    TuiCB cb;
    // Items sort by description regardless of case, so "brescia" comes before "Mantova" and
    // "Verona". Adding selects nothing, so the box is still empty.
    cb.Add("Verona", "VR", "Veneto");
    cb.Add("brescia", "BS", "Lombardia");
    cb.Add("Mantova", "MN");
    EXPECT_TRUE(cb.isEmpty());
    EXPECT_EQ(cb.GetDescr(0), "brescia");
    EXPECT_EQ(cb.GetDescr(2), "Verona");
    // SelCod returns the sorted index of the code. An unknown code returns -1 and keeps the
    // current selection, while SetCod with an unknown code clears it.
    EXPECT_EQ(cb.SelCod("VR"), 2);
    EXPECT_EQ(cb.GetAltro(), "Veneto");
    EXPECT_EQ(cb.SelCod("XX"), -1);
    EXPECT_EQ(cb.GetCod(), "VR");  // unchanged
    cb.SetCod("XX");
    EXPECT_TRUE(cb.isEmpty());
    // A value written by a list selects by code, else by description.
    cb.SetValueText("Mantova");
    EXPECT_EQ(cb.GetCod(), "MN");
    TuiCB unsorted;
    // Unsorted items keep the order they were added in.
    unsorted.SetSorted(false);
    unsorted.Add("Z", "1");
    unsorted.Add("A", "2");
    EXPECT_EQ(unsorted.GetDescr(0), "Z");
}

TEST(WsCB, ValidationMarksAnEmptyChoiceAndACopyKeepsTheItems) {
    TwsCB cb;
    cb.Add("Contanti", "CO");
    cb.Add("Bonifico", "BB", "30 gg");
    // With nothing chosen, validation fails. Choosing by code makes it pass and exposes the
    // description and the third field.
    EXPECT_FALSE(cb.ValueValidate());
    cb.SetCodice("BB");
    EXPECT_TRUE(cb.ValueValidate());
    EXPECT_EQ(cb.Descr(), "Bonifico");
    EXPECT_EQ(cb.Altro(), "30 gg");
    // CloneControl returns a new widget owned here. It must be a TwsCB with the same items and the
    // same selected code.
    std::unique_ptr<QWidget> copy(CloneControl(&cb));
    auto* c2 = qobject_cast<TwsCB*>(copy.get());
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(c2->ItemsData(), cb.ItemsData());
    EXPECT_EQ(c2->Codice(), "BB");
}

// ---- framed and labelled edits ----

TEST(WsEdit, CaseFilterLimitsAndValidation) {
    TwsEdit e;
    e.resize(240, 52);
    e.show();
    // The keys go through the focus target, so the upper-case rule converts each keystroke.
    e.SetCharCase(ecUpperCase);
    e.FocusTarget()->setFocus();
    QTest::keyClicks(e.FocusTarget(), "verdi");
    EXPECT_EQ(e.Text(), "VERDI");
    e.SetText(QString());
    e.SetCharCase(ecNormal);
    // The filter drops each typed character outside the set, so "4a2" becomes "42".
    e.SetFilterChar("0123456789");
    QTest::keyClicks(e.FocusTarget(), "4a2");
    EXPECT_EQ(e.Text(), "42");
    // Numbers are kept within the limits, OnValidate may refuse.
    e.SetDataType(edtInteger);
    e.SetMinValue(1);
    e.SetMaxValue(10);
    EXPECT_TRUE(e.ValueValidate());
    EXPECT_EQ(e.ValueI(), 10);
    e.OnValidate = [](QObject*, const QString& text, bool& accept) { accept = text != "10"; };
    EXPECT_FALSE(e.ValueValidate());
    // A date that is no date is refused.
    e.OnValidate = nullptr;
    e.SetFilterChar(QString());
    e.SetDataType(edtDate);
    // 31 February does not exist, so this fails; 28 February 2026 passes.
    e.SetText("31/02/2026");
    EXPECT_FALSE(e.ValueValidate());
    e.SetDate(QDate(2026, 2, 28));
    EXPECT_TRUE(e.ValueValidate());
    EXPECT_EQ(e.Date(), QDate(2026, 2, 28));
}

TEST(UiLabEdit, EditingKeepsOrPutsBackTheValueAndTheEventsMayChangeIt) {
    TuiLabEdit lab;
    lab.resize(240, 48);
    // Each event gets the value from the start of the edit. Stop also gets the edited text by
    // reference and may change it before it is kept.
    lab.SetText("uno");
    lab.show();
    QStringList seen;
    lab.OnEditStart = [&](QObject*, const QString& start, QString&) { seen << "start:" + start; };
    lab.OnEditStop = [&](QObject*, const QString& start, QString& value) {
        seen << "stop:" + start + ">" + value;
        value = value.trimmed();
    };
    lab.OnEditCancel = [&](QObject*, const QString& start, QString&) { seen << "cancel:" + start; };
    lab.StartEdit();
    ASSERT_TRUE(lab.IsEditing());
    QLineEdit* field = lab.Editor()->Edit();
    QTest::keyClicks(field, " due ");
    // Return ends the edit through OnEditStop, whose trimming turns " due " into "due".
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(lab.IsEditing());
    EXPECT_EQ(lab.Text(), "due");
    lab.StartEdit();
    QTest::keyClicks(field, "tre");
    // Escape cancels the edit: OnEditCancel runs and the text stays as it was before the edit.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(lab.Text(), "due");
    EXPECT_EQ(seen, QStringList({"start:uno", "stop:uno> due ", "start:due", "cancel:due"}));
    // The display follows the data type; the entered value stays as typed.
    lab.SetDataType(leCurrency);
    // The display is formatted as currency, while ValueC reads the entered number.
    lab.SetText("1234.5");
    EXPECT_EQ(lab.DisplayValue(), "1.234,50");
    EXPECT_DOUBLE_EQ(lab.ValueC(), 1234.5);
}

// ---- settings-file links ----

TEST(IniLinks, ControlsLoadTheirKeyAndSaveChangesWithALogLine) {
    // A fresh home folder holds the settings file. The log that TestoLog reads below comes from
    // this home's log folder.
    TempHome home;
    TIniFile ini(home.File("kit.ini"));
    ini.WriteString("CONFIG", "Newsletter", "1");
    ini.WriteString("CONFIG", "Provincia", "BS");
    ini.WriteString("CONFIG", "Consegna", "18/12/2026");
    // The stored value has a backslash followed by n, which the memo turns into a real line break
    // on load.
    ini.WriteString("CONFIG", "Note", "riga 1\\nriga 2");

    TuiCheck check;
    check.IniAll = &ini;
    check.SetIniItem("Newsletter");
    check.LoadIni();
    EXPECT_TRUE(check.isChecked());
    TuiCB cb;
    cb.Add("Verona", "VR");
    cb.Add("Brescia", "BS");
    cb.IniAll = &ini;
    cb.SetIniItem("Provincia");
    cb.LoadIni();
    EXPECT_EQ(cb.GetCod(), "BS");
    TuiDate date;
    date.IniAll = &ini;
    date.SetIniItem("Consegna");
    date.LoadIni();
    EXPECT_EQ(date.Date(), QDate(2026, 12, 18));
    TuiMemo memo;
    memo.IniAll = &ini;
    memo.SetIniItem("Note");
    memo.LoadIni();
    EXPECT_EQ(memo.Text(), "riga 1\nriga 2");

    // Changes made after loading are written straight to the file, each with a log line; no
    // explicit save is called.
    check.setChecked(false);
    cb.SelCod("VR");
    date.SetDate(QDate(2027, 1, 7));
    // The check is stored as 0/1 and the date as dd/MM/yyyy.
    EXPECT_EQ(ini.ReadString("CONFIG", "Newsletter"), "0");
    EXPECT_EQ(ini.ReadString("CONFIG", "Provincia"), "VR");
    EXPECT_EQ(ini.ReadString("CONFIG", "Consegna"), "07/01/2027");
    const QString log = TestoLog();
    EXPECT_TRUE(log.contains("Set ini param: Newsletter = 0"));
    EXPECT_TRUE(log.contains("Set ini param: Provincia = VR"));
    EXPECT_TRUE(log.contains("Set ini param: Consegna = 07/01/2027"));
    // Loading is no change: nothing was written back for it.
    EXPECT_FALSE(log.contains("Set ini param: Provincia = BS"));
}

// ---- notifications ----

TEST(WsNotify, DeliversByTypeAndReceiverOnceForEachNewerEvent) {
    TwsNotify hub;
    QStringList got;
    hub.OnNotifyEvent = [&](QObject*, const QString& uid, int, int code, const QString& msg, qint64 id, void*,
                            TwsItemNotify*) { got << QStringLiteral("%1:%2:%3:%4").arg(uid).arg(code).arg(msg).arg(id); };
    int registered = 0;
    hub.OnNotifyRegister = [&](QObject*, TwsItemNotify*) { ++registered; };
    // The same uid and type registered twice count once, so there are three registrations: cassa
    // with type 1, and magazzino with types 1 and 2.
    hub.NotifyReg("cassa", 1);
    hub.NotifyReg("cassa", 1);
    hub.NotifyReg("magazzino", 1);
    hub.NotifyReg("magazzino", 2);
    EXPECT_EQ(registered, 3);
    // An empty uid reaches every receiver of type 1, so both get event 5.
    EXPECT_EQ(hub.NotifyEvent(QString(), 1, 7, "tutti", 5), 2);
    EXPECT_EQ(hub.NotifyEvent("magazzino", 1, 8, "uno", 6), 1);
    EXPECT_EQ(hub.NotifyEvent(QString(), 1, 9, "vecchio", 5), 0);  // both have seen 5
    EXPECT_EQ(hub.NotifyEvent(QString(), 1, 9, "sei", 6), 1);      // only cassa has not seen 6
    // No receiver is registered for type 3.
    EXPECT_EQ(hub.NotifyEvent(QString(), 3, 9, "nessuno", 7), 0);
    // Unregistering removes all of the uid's registrations, leaving only cassa; the second call
    // finds nothing.
    EXPECT_TRUE(hub.NotifyUnreg("magazzino"));
    EXPECT_FALSE(hub.NotifyUnreg("magazzino"));
    EXPECT_EQ(hub.Count(), 1);
    // Deliveries in order, each formatted as uid:code:message:id.
    EXPECT_EQ(got, QStringList({"cassa:7:tutti:5", "magazzino:7:tutti:5", "magazzino:8:uno:6", "cassa:9:sei:6"}));
}

TEST(WsNotify, ASubscribedListGetsARowForEachObjectAndLeavesWhenItGoes) {
    TControl form;
    auto* box = new TScrollBox(&form);
    auto* ex = new TRectangle(&form);
    ex->setObjectName("exRiga");
    ex->hide();
    auto list = std::make_unique<TuiList>();
    list->SetScroll(box);
    list->NewNodeModel(ex);
    // Every new row is built from the hidden ex as its model.
    list->OnItemObjNodeCreation = [ex](QObject*, void*, QWidget*& model, TuiListNode*&) { model = ex; };
    TwsNotify hub;
    // The list subscribes to type 4. Rows are kept one per data pointer, so the third event,
    // carrying &a again, adds no row.
    hub.uiListReg(list.get(), 4);
    int a = 1, b = 2;
    hub.NotifyEvent(QString(), 4, 0, "riga", 1, &a);
    hub.NotifyEvent(QString(), 4, 0, "riga", 2, &b);
    hub.NotifyEvent(QString(), 4, 0, "stessa riga", 3, &a);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Items(1)->ItemObj, &b);
    // Destroying the list ends its subscription. Later events reach no one and the hub is empty.
    list.reset();
    EXPECT_EQ(hub.NotifyEvent(QString(), 4, 0, "dopo", 4, &a), 0);
    EXPECT_EQ(hub.Count(), 0);
}

// ---- record grid ----

class RDSScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(400, 240);
        // Each column is a type letter and a name, with an optional [caption] and {*width*}.
        // Without a caption the name is shown, and without a width the column is 100 wide.
        grid.SetColumns("S:APP[Applicazione]{*120*}|I:QTA[Q.tà]{*60*}|F:PREZZO[Prezzo]|B:ATTIVA|S:CODICE<HIDE>|"
                        "S:NOTE[Note <*PIPE*> varie]<UHIDE>");
    }
    TRDSScroll grid;
};

TEST_F(RDSScrollTest, ColumnsFromTheSpecification) {
    ASSERT_EQ(grid.RDSList().ColumnCount(), 6);
    const TRDSColumn* app = grid.RDSList().Column(0);
    EXPECT_EQ(app->RDSName, "APP");
    EXPECT_EQ(app->Caption, "Applicazione");
    EXPECT_EQ(app->HeWidth, 120);
    EXPECT_EQ(grid.RDSList().Column(1)->RDSType, rdsInteger);
    EXPECT_EQ(grid.RDSList().Column(2)->HeWidth, 100);
    EXPECT_EQ(grid.RDSList().Column(3)->Caption, "ATTIVA");
    EXPECT_FALSE(grid.RDSList().Column(4)->Visible);
    EXPECT_TRUE(grid.RDSList().Column(5)->Caption.isEmpty());
    // The header shows the captions of the shown columns.
    auto* caption = grid.Header()->findChild<TText*>("APP");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "Applicazione");
    EXPECT_EQ(grid.Header()->findChild<TText*>("CODICE"), nullptr);
}

TEST_F(RDSScrollTest, RowsFollowTheRecordsAndTheirValues) {
    // A record is pipe-separated values in column order. Insert places b before c, so the rows
    // read a, b, c.
    TRDSNode* a = grid.Add("Mondrix|3|12.5|1|M1|nota|");
    TRDSNode* c = grid.Add("Sorvane|1|4|0|S1||");
    TRDSNode* b = grid.Insert(c, "Ebranil|2|0|1|E1||");
    ASSERT_EQ(grid.Rows()->Count(), 3);
    EXPECT_EQ(grid.Rows()->Items(1)->ItemObj, b);
    auto cell = [&](TRDSNode* n, const char* col) { return grid.Rows()->FindNode(n, nullptr)->GetsValoreName(col); };
    EXPECT_EQ(cell(a, "APP"), "Mondrix");
    // Boolean cells show 1 as "Sì" and 0 as "No".
    EXPECT_EQ(cell(a, "ATTIVA"), "Sì");
    EXPECT_EQ(cell(c, "ATTIVA"), "No");
    grid.SetiValore(a, "QTA", 7);
    EXPECT_EQ(cell(a, "QTA"), "7");
    EXPECT_EQ(grid.GetiValore(a, "QTA"), 7);
    // A child record appears as a child row, and deleting it removes the row.
    TRDSNode* child = a->Add("Modulo F24|1|0|1|F24||");
    EXPECT_EQ(grid.Rows()->Items(0)->ChildCount(), 1);
    delete child;
    EXPECT_EQ(grid.Rows()->Items(0)->ChildCount(), 0);
    grid.ClearNodes();
    EXPECT_EQ(grid.Rows()->Count(), 0);
    EXPECT_EQ(grid.Count(), 0);
}

TEST_F(RDSScrollTest, SavedToASemicolonFileAndReadBack) {
    TempHome home;
    // A record built through typed setters, with one value holding the separator and quotes and
    // another holding a newline.
    TRDSNode* a = grid.Add();
    grid.SetsValore(a, "APP", "Punto; cassa \"Pro\"");
    grid.SetiValore(a, "QTA", 3);
    grid.SetfValore(a, "PREZZO", 1234.5);
    grid.SetbValore(a, "ATTIVA", true);
    grid.SetsValore(a, "NOTE", "due\nrighe");
    // The child record is read back below as a top-level record.
    a->Add("Modulo|1||0|||");
    grid.Add("Sorvane|2|4|0|S1|semplice|");
    const QString file = home.File("griglia.csv");
    ASSERT_TRUE(grid.SaveToFile(file, ftCSV));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts with a UTF-8 byte order mark. After it comes a header of captions, or names
    // where no caption is set, for the shown columns, ending in CRLF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Applicazione;Q.tà;Prezzo;ATTIVA;NOTE\r\n")));
    // A field containing ';' or quotes is quoted, with its inner quotes doubled.
    EXPECT_TRUE(text.contains("\"Punto; cassa \"\"Pro\"\"\";3;"));
    EXPECT_FALSE(text.contains("S1"));  // hidden columns stay out

    TRDSScroll back;
    // The same column specification makes each file field map back to the same name.
    back.SetColumns(grid.Columns());
    ASSERT_TRUE(back.LoadFromFile(file, ftCSV));
    ASSERT_EQ(back.Count(), 3);  // the child record comes back as a record of its own
    TRDSNode* r = back.TopNode();
    EXPECT_EQ(back.GetsValore(r, "APP"), "Punto; cassa \"Pro\"");
    EXPECT_EQ(back.GetiValore(r, "QTA"), 3);
    EXPECT_DOUBLE_EQ(back.GetfValore(r, "PREZZO"), 1234.5);
    EXPECT_TRUE(back.GetbValore(r, "ATTIVA"));
    EXPECT_EQ(back.GetsValore(r, "NOTE"), "due\nrighe");
    EXPECT_EQ(back.GetsValore(back.LastNode(), "APP"), "Sorvane");
    // Saving into a folder that does not exist must fail.
    EXPECT_FALSE(back.SaveToFile(home.File("manca/griglia.csv")));
}

} // namespace
