/*
 * Fills a table of ODBC function pointers by name at run time and hands the same table to every
 * caller. odbcLibrary owns the table in a function-local static and passes it resolveOdbcFunctions
 * as the callback that fills it. The header names the ODBC functions only inside decltype, so this
 * code needs no link against libodbc.
 */
#include "framework/database/OdbcLibrary.h"

#include "framework/platform/SharedLibrary.h"

bool resolveOdbcFunctions(native::SharedLibrary& library, OdbcFunctions& f)
{
    // The chain stops at the first name that fails: if SQLFetch is missing, the pointers before it
    // are set and SQLFetchScroll onwards stay as they were, so f is usable only after true. Narrow
    // and wide entry points are both required, whichever text form a connection uses. A member
    // added to OdbcFunctions needs its own line here, or it stays null while the result is still
    // true.
    return library.resolve(f.SQLAllocHandle, "SQLAllocHandle") &&
           library.resolve(f.SQLBindCol, "SQLBindCol") &&
           library.resolve(f.SQLBindParameter, "SQLBindParameter") &&
           library.resolve(f.SQLColumns, "SQLColumns") &&
           library.resolve(f.SQLColumnsW, "SQLColumnsW") &&
           library.resolve(f.SQLConnect, "SQLConnect") &&
           library.resolve(f.SQLConnectW, "SQLConnectW") &&
           library.resolve(f.SQLDescribeCol, "SQLDescribeCol") &&
           library.resolve(f.SQLDescribeColW, "SQLDescribeColW") &&
           library.resolve(f.SQLDisconnect, "SQLDisconnect") &&
           library.resolve(f.SQLDriverConnect, "SQLDriverConnect") &&
           library.resolve(f.SQLDriverConnectW, "SQLDriverConnectW") &&
           library.resolve(f.SQLEndTran, "SQLEndTran") &&
           library.resolve(f.SQLExecDirect, "SQLExecDirect") &&
           library.resolve(f.SQLExecDirectW, "SQLExecDirectW") &&
           library.resolve(f.SQLExecute, "SQLExecute") &&
           library.resolve(f.SQLFetch, "SQLFetch") &&
           library.resolve(f.SQLFetchScroll, "SQLFetchScroll") &&
           library.resolve(f.SQLFreeHandle, "SQLFreeHandle") &&
           library.resolve(f.SQLFreeStmt, "SQLFreeStmt") &&
           library.resolve(f.SQLGetConnectAttr, "SQLGetConnectAttr") &&
           library.resolve(f.SQLGetConnectAttrW, "SQLGetConnectAttrW") &&
           library.resolve(f.SQLGetData, "SQLGetData") &&
           library.resolve(f.SQLGetDiagRec, "SQLGetDiagRec") &&
           library.resolve(f.SQLGetDiagRecW, "SQLGetDiagRecW") &&
           library.resolve(f.SQLNumResultCols, "SQLNumResultCols") &&
           library.resolve(f.SQLPrepare, "SQLPrepare") &&
           library.resolve(f.SQLPrepareW, "SQLPrepareW") &&
           library.resolve(f.SQLRowCount, "SQLRowCount") &&
           library.resolve(f.SQLSetConnectAttr, "SQLSetConnectAttr") &&
           library.resolve(f.SQLSetEnvAttr, "SQLSetEnvAttr") &&
           library.resolve(f.SQLSetStmtAttr, "SQLSetStmtAttr") &&
           library.resolve(f.SQLTables, "SQLTables") &&
           library.resolve(f.SQLTablesW, "SQLTablesW");
}

const OdbcFunctions* odbcLibrary(std::string& error)
{
    // Constructed once, at the first call; threads arriving together wait for that construction.
    static native::LibraryFunctions<OdbcFunctions> table(odbcLibraryFile, odbcLibraryName, resolveOdbcFunctions);
    return table.get(error);
}
