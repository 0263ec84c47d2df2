#pragma once
#include <QString>
#include <QStringList>

namespace ostrel::test {

// How a run of ostrel-skinshot ended: its exit status (-1 when it crashed or
// ran past a minute) and what it wrote.
struct SkinshotOutcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built ostrel-skinshot on the offscreen platform, as scripts do.
SkinshotOutcome RunSkinshot(const QStringList& arguments);

}  // namespace ostrel::test
