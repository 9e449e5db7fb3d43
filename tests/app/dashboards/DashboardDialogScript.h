#pragma once
#include "DashboardFixture.h"

#include "app/records/EmployeeRecord.h"
#include "framework/core/tyxApplication.h"
#include "tests/support/DialogScriptOver.h"

#include <gtest/gtest.h>

// The dashboard fixture with scripted dialogs.
class DashboardDialogScript : public DialogScriptOver<DashboardFixture> {
protected:
    // An employee with a login of its own ("<user>", password "pw"), logged in; its key.
    static tyxString logInEmployee(const tyxString& firstName, const tyxString& lastName, const tyxString& userName)
    {
        EmployeeRecord employee;
        employee.FirstName = firstName;
        employee.LastName = lastName;
        employee.UserName = userName;
        employee.setPassword(u"pw");
        tyxString error;
        EXPECT_EQ(employee.save(error), 1) << error.toUtf8();
        theApplication().setCurrentUser(employee.getUid(), userName, u"pw");
        return employee.getUid();
    }
};
