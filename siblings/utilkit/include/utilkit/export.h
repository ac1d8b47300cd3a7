#pragma once

// The library is built with hidden visibility; only what is marked with
// UTILKIT_API is exported. Users see the same attribute so their references
// resolve against this shared object.
#define UTILKIT_API __attribute__((visibility("default")))
