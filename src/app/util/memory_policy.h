#pragma once
// How the app's memory goes back to the system. A knot screen holds blocks of megabytes (its
// decoded pictures, the scene graph's copies of them); glibc's allocator serves blocks that
// size from a thread's arena once its threshold has risen past them, and keeps them there after
// they are freed, even through malloc_trim, so every closed knot would leave megabytes in the
// resident set. Blocks of a few megabytes and more are mapped on their own instead, and
// unmapped as soon as they are freed. (The sheets themselves are mapped by their decoder.)

namespace corvella {

/// Sets the policy for the whole process; call it once, before the first sheet is decoded.
void returnLargeBlocksToTheSystem();

} // namespace corvella
