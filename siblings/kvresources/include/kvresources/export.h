/*
 * Makes the library's exported symbols visible outside the shared object.
 */
#pragma once
#define KVRES_API __attribute__((visibility("default")))
