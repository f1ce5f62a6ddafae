// The history file, read back the way the store reads it at start-up, and written again when it decoded.
#include "FuzzSupport.h"
#include "Instagram/History/IGAccountPool.h"
#include "Instagram/History/IGHistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::application();
    const QString path = Fuzz::writeInput(u"snapshots.json"_s, data, size);
    IGAccountPool pool;
    const auto snapshots = IGHistoryFile::read(path, pool);
    if (snapshots) {
        const QString copy = Fuzz::scratch() + u"/copy.json"_s;
        if (!IGHistoryFile::write(copy, *snapshots, pool))
            abort();
        IGAccountPool again;
        const auto reread = IGHistoryFile::read(copy, again);
        if (!reread || reread->size() != snapshots->size())
            abort();
    }
    return 0;
}
