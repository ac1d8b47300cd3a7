#ifndef COLORKIT_EXPORT_H
#define COLORKIT_EXPORT_H

/* The library is built with hidden visibility; only what is marked with
   COLORKIT_API is exported. Users see the same attribute so their references
   resolve against this shared object. */
#define COLORKIT_API __attribute__((visibility("default")))

#endif
