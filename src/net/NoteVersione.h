#pragma once
// The release notes the maker publishes beside an archive
// ("<archive base>.notes.md", Markdown in UTF-8), checked like every
// published file.
#include <QString>
#include <functional>

// The notes of the archive at `urlArchivio`; empty when none are published
// or what arrived failed its checks.
QString LeggiNoteVersione(const QString& urlArchivio);

// The same on a network task; `fatto` runs on the GUI thread with the notes.
void LeggiNoteVersioneThr(const QString& urlArchivio, const std::function<void(const QString& note)>& fatto);
