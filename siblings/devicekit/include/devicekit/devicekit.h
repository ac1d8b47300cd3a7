#pragma once
/* The 3D input device module of the host, libdevicekit.so. The library
   loads it at run time from its own folder and asks one question. */
#define DEVICEKIT_MODULE_FILE "libdevicekit.so"

#ifdef __cplusplus
extern "C" {
#endif

/* Non-zero while the 3D mouse daemon (spacenavd) takes connections: the
   device's speeds are then the daemon's business. */
typedef int (*DeviceKit_Is3DxWare_Device_ActiveFn)(void);
__attribute__((visibility("default"))) int DeviceKit_Is3DxWare_Device_Active(void);

#ifdef __cplusplus
}
#endif
