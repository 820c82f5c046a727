// Any text as the route file: a usable route or one line naming the line (see RouteReadersFuzz.h).
#include "RouteReadersFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz_support::checkRead(varelo::readRouteText(QString::fromUtf8(bytes)));
    return 0;
}
