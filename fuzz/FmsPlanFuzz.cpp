// Any bytes as an X-Plane .fms flight plan: a usable route or one line naming the line.
#include "FmsFile.h"
#include "RouteReadersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz_support::checkRead(varelo::readFmsPlan(bytes, 33000));
    return 0;
}
