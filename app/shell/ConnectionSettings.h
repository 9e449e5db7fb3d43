#pragma once
#include "framework/core/tyxString.h"

// The connection values of the settings file ("CONNECTIONTYPE" and "Connection"), as
// start-up reads them.
struct ConnectionSettings {
    tyxString databaseName;
    tyxString provider;
    tyxString server;
    tyxString port;
    tyxString userName;
    tyxString password;
    int windowsAuthentication = 0;
    tyxString sqlDialect;
    int rebuildDatabase = 0;

    // Through the application object; a file that does not load gives empty values.
    static ConnectionSettings read(const tyxString& settingsPath);
};
