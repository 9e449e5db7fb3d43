#!/usr/bin/python3
"""Prints what openpyxl reads from each workbook named, for the export tests.

read_workbook.py [--ends] FILE...
Per file a line "file<TAB>sheet<TAB>rows<TAB>columns", then one line per non-empty cell:
"cell<TAB>row<TAB>column<TAB>kind<TAB>number format<TAB>value" (rows and columns from 1;
kind text, number, bool, datetime, date or time; a backslash, tab and line break of a
value as \\\\, \\t and \\n). With --ends only the cells of the first, second and last rows
are listed, and a line "kinds<TAB>kind=count..." counts every cell.
A file openpyxl cannot read gives "error<TAB>reason" and exit code 1.
"""
import datetime
import sys

import openpyxl


def kind_and_text(value):
    if isinstance(value, bool):
        return "bool", "1" if value else "0"
    if isinstance(value, (int, float)):
        return "number", repr(value)
    if isinstance(value, datetime.datetime):
        return "datetime", value.isoformat()
    if isinstance(value, datetime.date):
        return "date", value.isoformat()
    if isinstance(value, datetime.time):
        return "time", value.isoformat()
    text = str(value).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
    return "text", text


def main(arguments):
    ends = arguments[:1] == ["--ends"]
    if ends:
        arguments = arguments[1:]
    for path in arguments:
        try:
            book = openpyxl.load_workbook(path, read_only=True)
            sheet = book.worksheets[0]
            rows = list(sheet.iter_rows())
        except Exception as error:  # the reason is what the test shows
            print("error\t%s: %s" % (path, error))
            return 1
        columns = max((len(row) for row in rows), default=0)
        print("file\t%s\t%d\t%d" % (sheet.title, len(rows), columns))
        counts = {}
        for index, row in enumerate(rows, start=1):
            for cell in row:
                if cell.value is None:
                    continue
                kind, text = kind_and_text(cell.value)
                counts[kind] = counts.get(kind, 0) + 1
                if ends and index not in (1, 2, len(rows)):
                    continue
                print("cell\t%d\t%d\t%s\t%s\t%s" % (cell.row, cell.column, kind, cell.number_format, text))
        if ends:
            print("kinds\t" + "\t".join("%s=%d" % item for item in sorted(counts.items())))
        book.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
