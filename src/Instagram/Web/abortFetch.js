window.__mireloImportAbort?.abort()
