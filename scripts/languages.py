"""The table of the languages the program speaks (translations/languages.tsv), for the build's
scripts: each row by the names the table's header line gives its columns."""
import pathlib


def rows(table):
    """The table's rows, each a dict of its columns by name: {"code": "de", "locale": ...}."""
    lines = pathlib.Path(table).read_text(encoding="utf-8").splitlines()
    columns = [line for line in lines if line.startswith("# ") and "\t" in line][-1][2:].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines
            if line and not line.startswith("#")]
