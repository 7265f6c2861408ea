#!/usr/bin/env python3
"""Writes the built-in exercise workbook, resources/exercises.xml, from rows.tsv and texts/*.json.

rows.tsv holds each exercise's shown name, group column, machine mark, photo count and whether it
has variants; texts/*.json hold its effect, description and variants. The workbook is an XML
Spreadsheet 2003 file in UTF-8 without byte-order mark, with CR LF line ends. Either way each
text is checked first: its length, and the catalogue's writing conventions (CONVENTIONS below).

    make_workbook.py            write the workbook
    make_workbook.py --check    exit 1 unless the committed workbook is what this script writes
"""
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUTPUT = HERE.parent / "exercises.xml"

HEADER = ["Упражнение", "Бицепс", "Трицепс", "Предплечье", "Дельты", "Грудь", "Спина",
          "Трапеции", "Ноги", "Тренажер", "Картинка1", "Картинка2", "Воздействие", "Описание",
          "Варианты"]
COLUMN_WIDTHS = [237.75, 39.0, 42.0, 57.0, 39.0, 33.75, 33.75, 48.0, 30.0, 51.0, 54.0, 54.0,
                 300.0, 420.0, 360.0]
ROW_START = '<Row ss:AutoFitHeight="0" ss:Height="12.1875">'
MACHINE, PICTURE1, PICTURE2, EFFECT, DESCRIPTION, VARIANTS = 10, 11, 12, 13, 14, 15
MAX_UNITS = 999
RANGES = {"effect": (60, 450), "description": (300, 800), "variants": (100, 700)}
# The catalogue's writing conventions, so that an edit does not slide back from them.
CONVENTIONS = [
    (re.compile("[ёЁ]"), "the letter ё; the catalogue writes е"),
    (re.compile(r"(?<!\d)–|–(?!\d)"), "an en dash outside a number range; use a spaced em dash"),
    (re.compile(r"\d-\d"), "a hyphen between digits; a number range takes an en dash"),
    (re.compile(r"\s-\s"), "a spaced hyphen used as a dash; use a spaced em dash"),
    (re.compile(r"\bez-"), "a lower-case ez-; texts write EZ-"),
    (re.compile(r"\bкор(?:а|е|у|ом)?\b", re.IGNORECASE), "the word «кор»; write «мышцы корпуса»"),
    (re.compile("В (?:этой )?групп"), "«В группе»; the text speaks of the exercise itself"),
]


def utf16_units(text):
    return len(text.encode("utf-16-le")) // 2


def sentence_case(text):
    """The reader's view of a stored name: first character kept, every capital after it small."""
    return text[:1] + text[1:].lower()


def escape(text):
    return text.replace('"', "&quot;")


def load_rows():
    rows = []
    for line in (HERE / "rows.tsv").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        ident, name, group, machine, pictures, variants = line.split("\t")
        rows.append({"id": int(ident), "name": name, "group": int(group),
                     "machine": machine == "1", "pictures": int(pictures),
                     "variants": variants == "1"})
    return rows


def load_texts():
    texts = {}
    for path in sorted((HERE / "texts").glob("*.json")):
        for entry in json.loads(path.read_text(encoding="utf-8")):
            if entry["id"] in texts:
                sys.exit(f"{path.name}: id {entry['id']} given twice")
            texts[entry["id"]] = entry
    return texts


def check_text(ident, field, text):
    low, high = RANGES[field]
    problems = []
    if not low <= utf16_units(text) <= min(high, MAX_UNITS):
        problems.append(f"{utf16_units(text)} units, expected {low}..{high}")
    if any(c in text for c in "<>&\r\n\t"):
        problems.append("holds one of < > & or a line break or tab")
    if text != text.strip():
        problems.append("leading or trailing blank")
    problems += [message for pattern, message in CONVENTIONS if pattern.search(text)]
    if field == "effect" and not text.endswith("."):
        problems.append("the effect does not end in a full stop")
    if problems:
        sys.exit(f"exercise {ident}, {field}: " + "; ".join(problems))


def cell(column, previous, data_type, value, long_text=False):
    attributes = ""
    if column != previous + 1:
        attributes += f' ss:Index="{column}"'
    if long_text:
        attributes += ' ss:StyleID="s21"'
    return f'<Cell{attributes}><Data ss:Type="{data_type}">{value}</Data></Cell>'


def data_row(row, texts):
    if sentence_case(row["name"].upper()) != row["name"]:
        sys.exit(f"exercise {row['id']}: the name does not survive sentence casing")
    cells = [(1, "String", escape(row["name"].upper()), False), (row["group"], "Number", "1", False)]
    if row["machine"]:
        cells.append((MACHINE, "Number", "1", False))
    cells.append((PICTURE1, "Number", "1", False))
    if row["pictures"] == 2:
        cells.append((PICTURE2, "Number", "1", False))
    for column, field in ((EFFECT, "effect"), (DESCRIPTION, "description"),
                          (VARIANTS, "variants")):
        text = texts.get(field, "")
        if field == "variants" and not row["variants"]:
            if text:
                sys.exit(f"exercise {row['id']}: variants given but the row has none")
            continue
        check_text(row["id"], field, text)
        cells.append((column, "String", escape(text), True))

    lines = ["   " + ROW_START]
    previous = 0
    for column, data_type, value, long_text in cells:
        lines.append("    " + cell(column, previous, data_type, value, long_text))
        previous = column
    lines.append("   </Row>")
    return lines


def workbook():
    rows = load_rows()
    texts = load_texts()
    if [r["id"] for r in rows] != list(range(90)) or sorted(texts) != list(range(90)):
        sys.exit("rows.tsv and texts/*.json must hold the ids 0 to 89")
    descriptions = [texts[i]["description"] for i in range(90)]
    if len(set(descriptions)) != len(descriptions):
        sys.exit("two exercises share a description")

    lines = [
        '<?xml version="1.0"?>',
        '<?mso-application progid="Excel.Sheet"?>',
        '<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet"',
        ' xmlns:o="urn:schemas-microsoft-com:office:office"',
        ' xmlns:x="urn:schemas-microsoft-com:office:excel"',
        ' xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet"',
        ' xmlns:html="http://www.w3.org/TR/REC-html40">',
        ' <DocumentProperties xmlns="urn:schemas-microsoft-com:office:office">',
        '  <Author>Kelvado</Author>',
        '  <LastAuthor>Kelvado</LastAuthor>',
        '  <Created>2008-03-02T09:15:00Z</Created>',
        '  <LastSaved>2008-04-11T18:42:00Z</LastSaved>',
        '  <Version>11.5606</Version>',
        ' </DocumentProperties>',
        ' <ExcelWorkbook xmlns="urn:schemas-microsoft-com:office:excel">',
        '  <WindowHeight>12300</WindowHeight>',
        '  <WindowWidth>18915</WindowWidth>',
        '  <WindowTopX>120</WindowTopX>',
        '  <WindowTopY>90</WindowTopY>',
        '  <ProtectStructure>False</ProtectStructure>',
        '  <ProtectWindows>False</ProtectWindows>',
        ' </ExcelWorkbook>',
        ' <Styles>',
        '  <Style ss:ID="Default" ss:Name="Normal">',
        '   <Alignment ss:Vertical="Bottom"/>',
        '   <Borders/>',
        '   <Font ss:FontName="Arial Cyr" x:CharSet="204"/>',
        '   <Interior/>',
        '   <NumberFormat/>',
        '   <Protection/>',
        '  </Style>',
        '  <Style ss:ID="s21">',
        '   <Alignment ss:Vertical="Bottom" ss:WrapText="1"/>',
        '  </Style>',
        ' </Styles>',
        ' <Worksheet ss:Name="Лист1">',
        f'  <Table ss:ExpandedColumnCount="256" ss:ExpandedRowCount="{len(rows) + 1}"'
        ' x:FullColumns="1" x:FullRows="1">',
    ]
    lines += [f'   <Column ss:AutoFitWidth="0" ss:Width="{w:g}"/>' for w in COLUMN_WIDTHS]
    lines.append("   " + ROW_START)
    lines += ["    " + cell(i + 1, i, "String", title) for i, title in enumerate(HEADER)]
    lines.append("   </Row>")
    for row in rows:
        lines += data_row(row, texts[row["id"]])
    lines += [
        '  </Table>',
        '  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">',
        '   <Selected/>',
        '   <Panes>',
        '    <Pane>',
        '     <Number>3</Number>',
        '     <ActiveRow>1</ActiveRow>',
        '    </Pane>',
        '   </Panes>',
        '   <ProtectObjects>False</ProtectObjects>',
        '   <ProtectScenarios>False</ProtectScenarios>',
        '  </WorksheetOptions>',
        ' </Worksheet>',
    ]
    for name in ("Лист2", "Лист3"):
        lines += [
            f' <Worksheet ss:Name="{name}">',
            '  <Table ss:ExpandedColumnCount="1" ss:ExpandedRowCount="1" x:FullColumns="1"'
            ' x:FullRows="1"/>',
            '  <WorksheetOptions xmlns="urn:schemas-microsoft-com:office:excel">',
            '   <ProtectObjects>False</ProtectObjects>',
            '   <ProtectScenarios>False</ProtectScenarios>',
            '  </WorksheetOptions>',
            ' </Worksheet>',
        ]
    lines.append('</Workbook>')
    return ("\r\n".join(lines) + "\r\n").encode("utf-8")


def main():
    content = workbook()
    if sys.argv[1:] == ["--check"]:
        if OUTPUT.read_bytes() != content:
            sys.exit(f"{OUTPUT} is not what {pathlib.Path(__file__).name} writes; run it again")
        return
    OUTPUT.write_bytes(content)
    print(f"wrote {OUTPUT} ({len(content)} bytes)")


if __name__ == "__main__":
    main()
