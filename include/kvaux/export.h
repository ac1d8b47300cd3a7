/* Export and linkage macros of the KVAux library's public headers. */
#ifndef KVAUX_EXPORT_H
#define KVAUX_EXPORT_H

#define KVAUX_API __attribute__((visibility("default")))

#ifdef __cplusplus
#define KVAUX_EXTERN_C_BEGIN extern "C" {
#define KVAUX_EXTERN_C_END }
#else
#define KVAUX_EXTERN_C_BEGIN
#define KVAUX_EXTERN_C_END
#endif

#endif
