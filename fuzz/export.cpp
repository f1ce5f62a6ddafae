// The data export reader: one list file read as JSON, the same bytes as a ZIP archive, and as a folder's list file.
#include "FuzzSupport.h"
#include "Instagram/History/IGExportList.h"
#include "Instagram/History/IGParser.h"
#include "Instagram/History/IGZipReader.h"
#include "Platform/SystemClock.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    static const SystemClock clock;
    static const IGParser parser(IGImportScope::both, clock);

    parseExportList(QByteArrayView(data, qsizetype(size)));

    const QString archive = Fuzz::writeInput(u"export.zip"_s, data, size);
    IGZipReader reader(archive);
    while (reader.next())
        reader.read(1 << 20);
    (void)parser.snapshot(archive);

    static const QString folder = [] {
        const QString path = Fuzz::scratch() + u"/export/connections/followers_and_following"_s;
        QDir().mkpath(path);
        return path;
    }();
    const QString list = Fuzz::writeInput(u"export/connections/followers_and_following/followers_1.json"_s, data, size);
    (void)parser.snapshotFromJSONFiles({list});
    (void)parser.snapshot(Fuzz::scratch() + u"/export"_s);
    return 0;
}
