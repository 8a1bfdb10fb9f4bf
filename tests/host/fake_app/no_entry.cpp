// A well-formed shared library that lacks the app's entry point.
extern "C" int corvella_not_the_entry_point() {
    return 0;
}
