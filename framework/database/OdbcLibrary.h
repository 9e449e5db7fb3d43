#pragma once
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <string>

// The driver manager's functions the ODBC link calls, from libodbc opened at the first
// connect to a server: a till on its own SQLite file never maps it. The members carry the
// functions' own names, so a call reads as the plain ODBC call does.
struct OdbcFunctions {
    decltype(&::SQLAllocHandle) SQLAllocHandle = nullptr;
    decltype(&::SQLBindCol) SQLBindCol = nullptr;
    decltype(&::SQLBindParameter) SQLBindParameter = nullptr;
    decltype(&::SQLColumns) SQLColumns = nullptr;
    decltype(&::SQLColumnsW) SQLColumnsW = nullptr;
    decltype(&::SQLConnect) SQLConnect = nullptr;
    decltype(&::SQLConnectW) SQLConnectW = nullptr;
    decltype(&::SQLDescribeCol) SQLDescribeCol = nullptr;
    decltype(&::SQLDescribeColW) SQLDescribeColW = nullptr;
    decltype(&::SQLDisconnect) SQLDisconnect = nullptr;
    decltype(&::SQLDriverConnect) SQLDriverConnect = nullptr;
    decltype(&::SQLDriverConnectW) SQLDriverConnectW = nullptr;
    decltype(&::SQLEndTran) SQLEndTran = nullptr;
    decltype(&::SQLExecDirect) SQLExecDirect = nullptr;
    decltype(&::SQLExecDirectW) SQLExecDirectW = nullptr;
    decltype(&::SQLExecute) SQLExecute = nullptr;
    decltype(&::SQLFetch) SQLFetch = nullptr;
    decltype(&::SQLFetchScroll) SQLFetchScroll = nullptr;
    decltype(&::SQLFreeHandle) SQLFreeHandle = nullptr;
    decltype(&::SQLFreeStmt) SQLFreeStmt = nullptr;
    decltype(&::SQLGetConnectAttr) SQLGetConnectAttr = nullptr;
    decltype(&::SQLGetConnectAttrW) SQLGetConnectAttrW = nullptr;
    decltype(&::SQLGetData) SQLGetData = nullptr;
    decltype(&::SQLGetDiagRec) SQLGetDiagRec = nullptr;
    decltype(&::SQLGetDiagRecW) SQLGetDiagRecW = nullptr;
    decltype(&::SQLNumResultCols) SQLNumResultCols = nullptr;
    decltype(&::SQLPrepare) SQLPrepare = nullptr;
    decltype(&::SQLPrepareW) SQLPrepareW = nullptr;
    decltype(&::SQLRowCount) SQLRowCount = nullptr;
    decltype(&::SQLSetConnectAttr) SQLSetConnectAttr = nullptr;
    decltype(&::SQLSetEnvAttr) SQLSetEnvAttr = nullptr;
    decltype(&::SQLSetStmtAttr) SQLSetStmtAttr = nullptr;
    decltype(&::SQLTables) SQLTables = nullptr;
    decltype(&::SQLTablesW) SQLTablesW = nullptr;
};

// The library's file and what names it in messages.
inline constexpr const char* odbcLibraryFile = "libodbc.so.2";
inline constexpr const char* odbcLibraryName = "The ODBC driver manager (unixODBC)";

namespace native {
class SharedLibrary;
}

// Every function from library into functions; false at the first one missing, with the
// reason in library.error().
bool resolveOdbcFunctions(native::SharedLibrary& library, OdbcFunctions& functions);
// The functions, or null with the reason in error ("The ODBC driver manager (unixODBC) is
// not installed (...)") when libodbc or one of them is missing.
const OdbcFunctions* odbcLibrary(std::string& error);
