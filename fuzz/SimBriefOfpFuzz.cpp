// Any bytes as a SimBrief OFP: a usable route or one line naming the line.
#include "RouteReadersFuzz.h"
#include "SimBriefFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz_support::checkRead(varelo::readSimBriefOfp(bytes));
    return 0;
}
