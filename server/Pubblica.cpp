/*
 * Implements the publish command, which turns one executable into the files clients download from
 * the publishing folder. Every input is read and checked first: version digits, date, delta
 * sources, notes, key, and whether the signed index can take the run. Next come the archive with
 * its hash and signature, then the patches, notes and version file. The signed index is written
 * last, so it lists only files already in place. The paths written are printed to standard output.
 */
#include "Pubblica.h"

#include "ChiaviFirma.h"
#include "IndiceRadice.h"
#include "PubblicaPatch.h"
#include "ScriviZip.h"
#include "common/platform/PeVersion.h"
#include "pubblicazione/FileVersione.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <cstdio>

namespace {

int ErrorePubblica(const char* text) {
    std::fprintf(stderr, "quorvane-server publish: %s\n", text);
    return 1;
}

// "21.05" -> "2105": the digits the clients compare.
QString CifreDaTesto(const QString& versione) {
    // One or two digits may follow the dot, and the minor part is padded to two. So "21.5" and
    // "21.05" both give "2105" and "3.7" gives "307", while "21.123" or "21" give empty.
    static const QRegularExpression kVersione(QStringLiteral("^(\\d+)\\.(\\d{1,2})$"));
    const auto m = kVersione.match(versione.trimmed());
    if (!m.hasMatch()) return {};
    return m.captured(1) + m.captured(2).rightJustified(2, u'0');
}

// Major and minor of the file version, as the clients read it.
QString CifreDaEseguibile(const QString& path) {
    // No value comes back when the file has no readable version resource; major 21 and minor 5
    // give "2105".
    const auto v = platform::ReadPeFileVersion(QFile::encodeName(path).toStdString());
    if (!v) return {};
    return QString::number((*v)[0]) + QString::number((*v)[1]).rightJustified(2, u'0');
}

// The executable's name less ".exe".
QString NomeBase(const QString& fileName) {
    // "Tool.EXE" gives "Tool"; a name without the suffix is kept whole.
    return fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? fileName.chopped(4) : fileName;
}

// Written through QSaveFile, so a failed write leaves the previous file as it was.
bool ScriviVer(const QString& path, const QByteArray& line) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(line) == line.size() && file.commit();
}

// The maker's notes as given; only text the clients can show is taken.
bool LeggiFileNote(const QString& path, QByteArray& note, QString* errore) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errore = QStringLiteral("cannot read the notes file");
        return false;
    }
    // The bytes are kept exactly as read; decoding only checks them.
    note = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString testo = utf8(note);
    // A NUL decodes without error, so it is refused separately.
    if (utf8.hasError() || testo.contains(QChar(0))) {
        *errore = QStringLiteral("the notes file is not UTF-8 text");
        return false;
    }
    return true;
}

// The notes of the archive: written with their signature, or removed with it
// when this publication has none (earlier notes would tell of another build).
bool PubblicaNote(const QString& file, const QByteArray* note, const QByteArray& segreta) {
    if (!note) {
        // The notes and their signature are both removed, and failing to remove one that exists
        // fails the run.
        for (const QString& vecchio : {file, NomeFirma(file)})
            if (QFileInfo::exists(vecchio) && !QFile::remove(vecchio)) return false;
        return true;
    }
    // Small like the version file: its signature alone covers it.
    return ScriviVer(file, *note) && ScriviAccanto(file, segreta, false);
}

}  // namespace

int Pubblica(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Publishes an application executable: writes quorvane/<name>.ver and the archive "
        "quorvane/<Name><digits>.zip (with --beta, quorvane/<Name>BETA.zip, and the .ver only "
        "when there is none yet), each with its .sha256 and, with --sign, its .sig and the root's signed "
        "index. With --delta-from, also a patch from each older executable, and the new executable's .sha256 and .sig. "
        "With --notes, the release notes beside the archive as <archive base>.notes.md."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("root"), QStringLiteral("Publishing folder."), QStringLiteral("dir")},
        {QStringLiteral("beta"), QStringLiteral("Publish as the beta archive.")},
        {QStringLiteral("version"), QStringLiteral("Version X.YY instead of the executable's version resource."), QStringLiteral("x.yy")},
        {QStringLiteral("date"), QStringLiteral("Release date ddmmyyyy (default today)."), QStringLiteral("ddmmyyyy")},
        {QStringLiteral("sign"), QStringLiteral("Sign the archive and the version file with this key file (see keygen)."),
         QStringLiteral("keyfile")},
        OpzioneScadenza(),
        {QStringLiteral("delta-from"), QStringLiteral("An older executable, as the clients have it, to write a patch from (repeatable)."),
         QStringLiteral("old.exe")},
        {QStringLiteral("notes"), QStringLiteral("The release notes (Markdown, UTF-8) to publish beside the archive."),
         QStringLiteral("file.md")},
    });
    p.addPositionalArgument(QStringLiteral("path"), QStringLiteral("The executable to publish."));
    p.process(arguments);

    const QString root = p.value(QStringLiteral("root"));
    // A root and exactly one executable are required.
    if (root.isEmpty() || p.positionalArguments().size() != 1) return ErrorePubblica("usage: publish --root DIR [--beta] PATH");
    const QFileInfo exe(p.positionalArguments().first());
    if (!exe.isFile()) return ErrorePubblica("the executable does not exist");

    // --version wins over the executable's version resource; either way, an unusable version ends
    // in the error below.
    const QString cifre = p.isSet(QStringLiteral("version")) ? CifreDaTesto(p.value(QStringLiteral("version")))
                                                              : CifreDaEseguibile(exe.filePath());
    if (cifre.isEmpty()) return ErrorePubblica("no version: the file has no readable version resource (use --version X.YY)");
    const QString data = p.isSet(QStringLiteral("date")) ? p.value(QStringLiteral("date"))
                                                          : QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    // The date must parse as ddMMyyyy and be a real day. Without --date, today's local date is
    // used.
    if (!QDate::fromString(data, QStringLiteral("ddMMyyyy")).isValid()) return ErrorePubblica("the date must be ddmmyyyy");
    QList<TPatchDa> patchDa;
    QString errore;
    // Delta sources and notes are read before anything is written, so a bad one stops the run with
    // the folder unchanged.
    if (!LeggiPatchDa(p.values(QStringLiteral("delta-from")), patchDa, &errore)) return ErrorePubblica(qPrintable(errore));
    QByteArray note;
    const bool conNote = p.isSet(QStringLiteral("notes"));
    if (conNote && !LeggiFileNote(p.value(QStringLiteral("notes")), note, &errore)) return ErrorePubblica(qPrintable(errore));

    QByteArray segreta;
    // Without --sign, `segreta` stays empty, and ScriviAccanto below then writes only hashes and
    // removes stale signatures.
    if (p.isSet(QStringLiteral("sign"))) {
        segreta = LeggiChiaveSegreta(p.value(QStringLiteral("sign")));
        if (segreta.isEmpty()) return ErrorePubblica("cannot read the key file");
    } else if (QFileInfo::exists(FileIndice(root))) {
        // Clients that have seen the index would refuse whatever is published without it.
        return ErrorePubblica("the root has a signed publication index: publish with --sign (or remove the index to stop signing)");
    }
    const int giorni = GiorniScadenza(p);
    // Checked even when not signing, where the value is never used.
    if (giorni <= 0) return ErrorePubblica("--expiry-days must be a whole number from 1 up");
    // An empty file list checks only that the current index can be read with this key. The new
    // files' paths are checked later by AggiornaIndice.
    if (!segreta.isEmpty() && !IndiceAggiornabile(root, {}, segreta, &errore)) return ErrorePubblica(qPrintable(errore));

    const QString folder = QDir(root).filePath(CartellaPubblicazione());
    if (!QDir().mkpath(folder)) return ErrorePubblica("cannot create the publishing folder");
    const bool beta = p.isSet(QStringLiteral("beta"));
    const QString nome = NomeBase(exe.fileName());
    // With --beta, "BETA" takes the place of the digits in the archive name, so each beta
    // publication overwrites the previous beta archive.
    const QString zip = QDir(folder).filePath(NomeArchivio(nome, beta ? QStringLiteral("BETA") : cifre));
    if (!ScriviZip(zip, exe.filePath(), exe.fileName())) return ErrorePubblica("cannot write the archive");
    if (!ScriviAccanto(zip, segreta)) return ErrorePubblica("cannot write the archive's hash or signature");
    // The patches are in place before the version file offers the version.
    QStringList patch;
    // `patch` receives the patch files written, which are then indexed and printed below.
    if (!PubblicaPatch(zip, exe.filePath(), cifre, patchDa, segreta, patch, &errore)) return ErrorePubblica(qPrintable(errore));

    // The archive carries the version in the index; hash files are listed without one.
    QList<TFileIndice> indicizzati{{zip, cifre}, {NomeHash(zip), {}}};
    const QString fileNote = NomeNote(zip);
    if (!PubblicaNote(fileNote, conNote ? &note : nullptr, segreta))
        return ErrorePubblica("cannot write the release notes or their signature");
    if (conNote) indicizzati << TFileIndice{fileNote, cifre};
    for (const QString& file : patch) indicizzati << TFileIndice{file, cifre} << TFileIndice{NomeHash(file), {}};
    // The executable's published hash file, named after the archive, is indexed only when it
    // exists, as it does after a run with --delta-from.
    const QString eseguibile = QDir(folder).filePath(NomeHash(NomeEseguibilePubblicato(QFileInfo(zip).fileName())));
    if (QFileInfo::exists(eseguibile)) indicizzati << TFileIndice{eseguibile, cifre};

    const QString ver = QDir(folder).filePath(NomeFileVersione(nome));
    // A beta leaves an existing version file alone, so the version offered to clients does not
    // change. A release, or the first beta, writes it.
    if (!beta || !QFileInfo::exists(ver)) {
        const QByteArray line = RigaVersione(nome, cifre, QDate::fromString(data, QStringLiteral("ddMMyyyy")));
        if (!ScriviVer(ver, line)) return ErrorePubblica("cannot write the version file");
        // The version file is small: its signature alone covers it.
        if (!ScriviAccanto(ver, segreta, false)) return ErrorePubblica("cannot write the version file's signature");
        indicizzati << TFileIndice{ver, cifre};
    }
    // The index last: it offers only files that are already in place.
    if (!segreta.isEmpty() && !AggiornaIndice(root, indicizzati, segreta, giorni, &errore)) return ErrorePubblica(qPrintable(errore));
    // The archive path is printed first, then the notes, then each patch.
    std::printf("%s\n", qPrintable(zip));
    if (conNote) std::printf("%s\n", qPrintable(fileNote));
    for (const QString& file : patch) std::printf("%s\n", qPrintable(file));
    return 0;
}
