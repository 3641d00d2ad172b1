#!/usr/bin/python3
"""Makes the program's own small window faces from the installed Noto CJK SC faces.

    uifonts.py <noto folder> <out folder> <text folder>...

The windows draw in Noto Sans CJK SC and Noto Serif CJK SC, regular and bold.
Each of those is a collection of about 20 MB holding 65 000 glyphs, of which a
window shows a few hundred; mapping four of them costs more memory than the
rest of the program. This keeps, of each face, the glyphs of every character
in the program's own texts (every text file under the given folders: windows,
lists, messages, the about text, city names) and of the captions Qt's Chinese
translation gives standard buttons and menus, with the faces' metrics,
outlines, hinting and the layout features Qt applies (fontTools' default set:
no alternates for other uses), so a text looks exactly as in the full face.
The kept faces are renamed "Vantorel Sans" and "Vantorel Serif" so they never
stand in for the installed ones; the windows fall back to the full faces for
any other character (ui/app/fonts.cpp).

The Noto fonts are under the SIL Open Font License 1.1, which allows this;
its text goes beside the faces.
"""
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FACES = [
    ("NotoSansCJK-Regular.ttc", "Vantorel Sans", "Regular"),
    ("NotoSansCJK-Bold.ttc", "Vantorel Sans", "Bold"),
    ("NotoSerifCJK-Regular.ttc", "Vantorel Serif", "Regular"),
    ("NotoSerifCJK-Bold.ttc", "Vantorel Serif", "Bold"),
]
SOURCE_FAMILY = {"Vantorel Sans": "Noto Sans CJK SC", "Vantorel Serif": "Noto Serif CJK SC"}

# What Qt's Chinese translation writes on message-box buttons, line-edit and
# text-box context menus and the spin box.
QT_TEXTS = "确定取消是否关闭应用帮助重试忽略放弃中止保存全部丢弃恢复默认值撤消撤销重做剪切复制粘贴删除全选" \
           "选择复制链接地址插入控制字符显示详细信息隐藏打开"

TEXT_SUFFIXES = (".cpp", ".h", ".txt", ".json", ".csv", ".tsv", ".svg", ".md", ".xml", ".qrc")


def characters(folders):
    found = set(chr(c) for c in range(0x20, 0x7F))
    found.update(QT_TEXTS)
    found.update("　，。、：；？！（）【】《》“”‘’…—·￥％＋－×÷＝＜＞°′″℃")
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if not name.endswith(TEXT_SUFFIXES):
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as text:
                    found.update(c for c in text.read() if ord(c) >= 0x80 and c.isprintable())
    return "".join(sorted(found))


def face_index(path, family):
    collection = TTCollection(path, lazy=True)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == family:
            return index
    sys.exit(f"{path} holds no face of {family}")


def rename(path, family, style):
    font = TTFont(path, recalcTimestamp=False)
    postscript = family.replace(" ", "") + "-" + style
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = f"{family} {style}"
        elif record.nameID in (3, 6):
            record.string = postscript
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
    font.save(path)


def main():
    noto, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(out, exist_ok=True)
    text = characters(folders)
    for file_name, family, style in FACES:
        source = os.path.join(noto, file_name)
        target = os.path.join(out, family.replace(" ", "") + "-" + style + ".otf")
        options = subset.Options()
        options.font_number = face_index(source, SOURCE_FAMILY[family])
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.hinting = True
        options.recalc_timestamp = False
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        subset.save_font(font, target + ".tmp", options)
        rename(target + ".tmp", family, style)
        os.replace(target + ".tmp", target)
    licence = "/usr/share/doc/fonts-noto-cjk/copyright"
    if os.path.exists(licence):
        shutil.copyfile(licence, os.path.join(out, "LICENSE-Noto-CJK.txt"))
    print(f"{len(text)} characters in {len(FACES)} faces")


if __name__ == "__main__":
    main()
