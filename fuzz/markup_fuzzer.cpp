// Fuzz target: the stored description markup, as a knot's texts hand it to the description
// widget. Any text must come back as display text: no abort, no hang, no exception.

#include "fuzz_support.h"

#include "util/text_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    corvella::fuzz::ensureApplication();
    const QString text = QString::fromUtf8(corvella::fuzz::bytesOf(data, size));
    const QString shown = corvella::TextUtil::parseHtmlString(text);
    (void)shown.size();
    return 0;
}
