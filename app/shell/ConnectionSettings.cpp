/*
 * Fills a ConnectionSettings value by passing its members to the application object's settings
 * reader as output arguments; the argument order alone ties each setting to its member.
 */
#include "app/shell/ConnectionSettings.h"

#include "framework/core/tyxApplication.h"

ConnectionSettings ConnectionSettings::read(const tyxString& settingsPath)
{
    ConnectionSettings settings;
    theApplication().readConnectionSettings(settingsPath, settings.databaseName, settings.provider, settings.server,
                                            settings.port, settings.userName, settings.password,
                                            settings.windowsAuthentication, settings.sqlDialect,
                                            settings.rebuildDatabase);
    return settings;
}
