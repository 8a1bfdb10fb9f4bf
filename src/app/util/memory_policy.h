#pragma once
// How the app's memory goes back to the system. A knot's sheets are tens of megabytes of
// pixels, decoded on pool threads; glibc's allocator serves blocks that size from the decoding
// thread's arena once its threshold has risen past them, and keeps them there after they are
// freed, even through malloc_trim: every closed knot would leave a sheet or two in the resident
// set. Blocks of a few megabytes and more are mapped on their own instead, and unmapped as
// soon as they are freed.

namespace corvella {

/// Sets the policy for the whole process; call it once, before the first sheet is decoded.
void returnLargeBlocksToTheSystem();

} // namespace corvella
