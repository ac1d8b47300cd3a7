#ifndef NCDEFAULTS_NCDEFAULTS_H
#define NCDEFAULTS_NCDEFAULTS_H

/* Entry points of the NC-defaults dialog library. The library is built with
   hidden visibility; NCDEFAULTS_API marks what it exports, and users see the
   same attribute so their references resolve against it. */
#define NCDEFAULTS_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Prepares the library for use; called once at start-up and harmless to call
   again. Returns 1. */
NCDEFAULTS_API int InitNcDefaultsDlgsDLL(void);

/* Stores the machine-simulation directory; null clears it. */
NCDEFAULTS_API void NcDefaultsUI_SetMachineSimPath(const char* path);

/* The stored machine-simulation directory, empty until one is set. The text
   stays valid until the next call of NcDefaultsUI_SetMachineSimPath. */
NCDEFAULTS_API const char* NcDefaultsUI_GetMachineSimPath(void);

#ifdef __cplusplus
}
#endif

#endif
