#!/usr/bin/env python3
"""Checks that README.md and the pages of docs/ lead where they say: their links and
anchors, and the paths, programs, targets and labels their code names. It reads the tree
only, no build, and fails naming the page, the line and what is wrong. Its rules are
those of docs/testing.md ("The docs check").

Usage: scripts/check-docs.py [repository root]   (default: this checkout)
"""
import os
import re
import shlex
import shutil
import sys
import unicodedata

PAGES_FOLDER = "docs"
BUILD_FOLDER = re.compile(r"^build(-[A-Za-z0-9_]+)?$")
BUILTINS = {"cd", "source", ".", "export", "exec", "set", "echo", "true", "false", "test", "["}
# Words that run the word after them (after their own options).
WRAPPERS = {"xvfb-run", "exec", "env", "time", "nice", "bash", "sh", "python3", "sudo"}
# xvfb-run's options that take a value.
WRAPPER_OPTIONS_WITH_VALUE = {"-s", "--server-args", "-n", "--server-num", "-e", "--error-file", "-f", "--auth-file"}
NAME_SUFFIXES = ("_tests", "_bench", "_fuzz")
TABLE_HEADS_OF_TARGETS = {"program", "target", "library"}
PLACEHOLDER = re.compile(r"<[^<>]*>")


# ---- the CMake tree ------------------------------------------------------------------


def cmake_files(root):
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if not f.startswith(".") and not BUILD_FOLDER.match(f)]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield os.path.join(folder, name)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_comments(text):
    return "\n".join(re.sub(r"(^|\s)#.*$", "", line) for line in text.splitlines())


def expand_loops(text):
    """The text with each foreach over literal items written out once per item."""
    loop = re.compile(r"\bforeach\s*\(([^)]*)\)((?:(?!\bforeach\s*\().)*?)\bendforeach\s*\([^)]*\)", re.S | re.I)
    while True:
        match = loop.search(text)
        if match is None:
            return text
        head = re.findall(r'"[^"]*"|[^\s"]+', match.group(1))
        variable, items = head[0], [item.strip('"') for item in head[1:]]
        if items[:2] == ["IN", "ITEMS"]:
            items = items[2:]
        if not items or any("${" in item or item in ("IN", "LISTS", "RANGE") for item in items):
            body = match.group(2)
        else:
            body = "\n".join(match.group(2).replace("${%s}" % variable, item) for item in items)
        text = text[:match.start()] + body + text[match.end():]


def calls(text):
    """(command, [arguments]) for each CMake command of the text, arguments split on blanks."""
    for match in re.finditer(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(", text):
        depth, at = 1, match.end()
        while at < len(text) and depth > 0:
            depth += {"(": 1, ")": -1}.get(text[at], 0)
            at += 1
        arguments = re.findall(r'"[^"]*"|[^\s"]+', text[match.end():at - 1])
        yield match.group(1).lower(), [a.strip('"') for a in arguments]


class CMakeTree:
    """The targets, the program targets with the folder each is built into, and the labels."""

    BINARY_DIR = "${CMAKE_BINARY_DIR}/"

    def __init__(self, root):
        texts = [expand_loops(without_comments(read_text(path))) for path in cmake_files(root)]
        programs = "."
        for text in texts:
            for command, arguments in calls(text):
                if command == "set" and arguments[:1] == ["CMAKE_RUNTIME_OUTPUT_DIRECTORY"] and len(arguments) > 1:
                    programs = self.below_build(arguments[1]) or "."
        # command -> (kind, folder of a program made, with "{}" for its name (None: any),
        #             the call's keyword that sets another folder)
        self.makers = {"add_executable": ("program", programs, None), "add_library": ("library", None, None),
                       "add_custom_target": ("custom", None, None)}
        self.find_functions(texts)
        self.targets = {}  # name -> kind
        self.patterns = []  # (pattern of the names made from a variable, kind)
        self.folders = {}  # program name -> folder below the build folder, None for any
        self.labels = set()
        for text in texts:
            self.read(text)

    @classmethod
    def below_build(cls, value):
        if value.startswith(cls.BINARY_DIR):
            return value[len(cls.BINARY_DIR):]
        return None

    def find_functions(self, texts):
        """The tree's functions that make a target named by their first parameter."""
        bodies = {}
        for text in texts:
            for match in re.finditer(r"\bfunction\s*\(\s*(\w+)([^)]*)\)(.*?)\bendfunction\b", text, re.S | re.I):
                parameters = match.group(2).split()
                if parameters:
                    bodies[match.group(1).lower()] = (parameters[0], match.group(3))
        changed = True
        while changed:
            changed = False
            for name, (parameter, body) in bodies.items():
                if name not in self.makers:
                    maker = self.maker_of(parameter, body)
                    if maker is not None:
                        self.makers[name] = maker
                        changed = True

    def maker_of(self, parameter, body):
        # A parameter copied into a variable first ("set(program ${name})") counts as itself.
        own = {"${%s}" % parameter} | {"${%s}" % m.group(1)
                                       for m in re.finditer(r"\bset\s*\(\s*(\w+)\s+\$\{%s\}\s*\)" % parameter, body)}
        made = None
        for command, arguments in calls(body):
            if command in self.makers and arguments and arguments[0] in own and made is None:
                made = self.makers[command]
        if made is None:
            return None
        kind, folder, keyword = made
        for command, arguments in calls(body):
            if command == "set_target_properties" and arguments[:1] and arguments[0] in own and \
                    "RUNTIME_OUTPUT_DIRECTORY" in arguments:
                folder, keyword = self.output_folder(arguments, body)
        if folder is not None:
            folder = folder.replace("${%s}" % parameter, "{}")
        return kind, folder, keyword

    def output_folder(self, arguments, body):
        """The folder set_target_properties gives, and the keyword of a caller's own one."""
        value = arguments[arguments.index("RUNTIME_OUTPUT_DIRECTORY") + 1]
        keyword = None
        variable = re.match(r"^\$\{(\w+)\}$", value)
        if variable:
            default = re.search(r"\bset\s*\(\s*%s\s+(\S+)\s*\)" % variable.group(1), body)
            value = default.group(1) if default else ""
            keyword = variable.group(1)[4:] if variable.group(1).startswith("ARG_") else None
        return self.below_build(value), keyword

    def read(self, text):
        for command, arguments in calls(text):
            if command in self.makers and arguments and not arguments[0].startswith("${"):
                self.add(arguments[0], command, arguments)
            elif command == "set_target_properties" and "RUNTIME_OUTPUT_DIRECTORY" in arguments:
                if not arguments[0].startswith("${"):
                    self.folders[arguments[0]] = self.output_folder(arguments, "")[0]
            if "LABELS" in arguments:
                for label in arguments[arguments.index("LABELS") + 1:]:
                    if label.isupper() or label.startswith("${"):
                        break
                    self.labels.update(label.split(","))
        for name in re.findall(r"\$<TARGET_FILE:([A-Za-z0-9_]+)>", text):
            self.targets.setdefault(name, "program")

    def add(self, name, command, arguments):
        kind, folder, keyword = self.makers[command]
        if "${" in name:
            # A variable may be empty ("resourcemanager${suffix}_tests" makes resourcemanager_tests).
            pattern = ".*".join(re.escape(part) for part in re.split(r"\$\{[^}]*\}", name))
            self.patterns.append((re.compile("^" + pattern + "$"), kind))
            return
        self.targets[name] = kind
        if kind == "program":
            made_elsewhere = folder is None or "${" in folder or (keyword is not None and keyword in arguments)
            self.folders.setdefault(name, None if made_elsewhere else folder.replace("{}", name))

    def kind(self, name):
        if name in self.targets:
            return self.targets[name]
        for pattern, kind in self.patterns:
            if pattern.match(name):
                return kind
        return None

    def is_program(self, name):
        return self.kind(name) == "program"

    def program_folder(self, name):
        """The folder below the build folder the program is built into; None when any may be."""
        return self.folders.get(name)


# ---- the pages -------------------------------------------------------------------------


def github_anchor(heading):
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[*]", "", text).strip().lower()
    # Letters, marks and digits stay, as do spaces, "-" and "_".
    kept = [c for c in text if c in " -_" or unicodedata.category(c)[0] in "LMN"]
    return "".join(kept).replace(" ", "-")


def anchors_of(lines):
    anchors, seen = set(), {}
    for line in lines:
        match = re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not match:
            continue
        anchor = github_anchor(match.group(1))
        count = seen.get(anchor, 0)
        seen[anchor] = count + 1
        anchors.add(anchor if count == 0 else "%s-%d" % (anchor, count))
    return anchors


def is_list_line(text):
    return re.match(r"^\s*([-*+]|\d+[.)])\s", text) is not None


def parts_of(lines):
    """The page as ("text", line number, text) and ("block", first line number, [lines])."""
    parts, at, previous = [], 0, ""
    in_list = False
    while at < len(lines):
        line = lines[at]
        if line.strip() == "":
            previous = ""
            at += 1
            continue
        starts_block = previous == "" and line.startswith("    ") and not is_list_line(line) and not in_list
        if starts_block:
            first, block = at + 1, []
            while at < len(lines) and (lines[at].startswith("    ") or lines[at].strip() == ""):
                block.append(lines[at][4:])
                at += 1
            while block and block[-1].strip() == "":
                block.pop()
            parts.append(("block", first, block))
            previous = ""
            continue
        if not line.startswith(" "):
            in_list = is_list_line(line)
        parts.append(("text", at + 1, line))
        previous = line
        at += 1
    return parts


def commands_of(block):
    """The block's commands: lines joined where they end in "\\" or "&&"."""
    commands, current, first = [], "", None
    for number, line in block:
        first = number if first is None else first
        stripped = line.rstrip()
        if stripped.endswith("\\"):
            current += stripped[:-1] + " "
            continue
        current += stripped
        if stripped.endswith("&&"):
            current += " "
            continue
        commands.append((first, current))
        current, first = "", None
    if current:
        commands.append((first, current))
    return commands


def words_of(command):
    """The command's words as the shell splits them, a placeholder ("<data root>") one word."""
    text = PLACEHOLDER.sub(lambda m: "<" + re.sub(r"\W", "_", m.group(0)[1:-1]) + ">", command)
    try:
        lexer = shlex.shlex(text, posix=True)
        lexer.whitespace_split = True
        lexer.commenters = "#"
        return list(lexer)
    except ValueError:
        return text.split()


def simple_commands(words):
    """The simple commands of a list of words, without their redirections."""
    current = []
    for word in words:
        if word in (";", "&&", "||", "|", "&"):
            if current:
                yield current
            current = []
        elif not re.match(r"^\d*[<>]", word) or PLACEHOLDER.match(word):
            current.append(word.rstrip(";"))
    if current:
        yield current


def program_of(words):
    """The index of the word that names the program a simple command runs."""
    at = 0
    while at < len(words) and re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", words[at]):
        at += 1
    while at < len(words) and words[at] in WRAPPERS:
        at += 1
        while at < len(words) and words[at].startswith("-"):
            at += 2 if words[at] in WRAPPER_OPTIONS_WITH_VALUE else 1
    return at if at < len(words) else None


class Checker:
    def __init__(self, root):
        self.root = root
        self.tree = CMakeTree(root)
        self.top = {entry for entry in os.listdir(root)
                    if not entry.startswith(".") and not BUILD_FOLDER.match(entry)}
        self.faults = []
        self.anchor_cache = {}

    def fault(self, page, line, what):
        fault = "%s:%d: %s" % (os.path.relpath(page, self.root), line, what)
        if fault not in self.faults:
            self.faults.append(fault)

    def pages(self):
        pages = [os.path.join(self.root, "README.md")]
        folder = os.path.join(self.root, PAGES_FOLDER)
        if os.path.isdir(folder):
            pages += sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".md"))
        return [page for page in pages if os.path.isfile(page)]

    def anchors(self, page):
        if page not in self.anchor_cache:
            self.anchor_cache[page] = anchors_of(read_text(page).splitlines())
        return self.anchor_cache[page]

    # -- 1. links

    def check_links(self, page, number, text):
        for match in re.finditer(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)", re.sub(r"`[^`]*`", "", text)):
            target = match.group(1)
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                continue
            path, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
            if not os.path.exists(linked):
                self.fault(page, number, "link %s: no file %s" % (target, os.path.relpath(linked, self.root)))
                continue
            if anchor and (not linked.endswith(".md") or anchor not in self.anchors(linked)):
                self.fault(page, number, "link %s: no heading \"#%s\" in %s" %
                           (target, anchor, os.path.relpath(linked, self.root)))

    # -- 2. to 4. code

    def check_code(self, page, number, command, in_block, folder=""):
        """Checks a command run in the folder (relative to the checkout); answers the
        folder it leaves the next command of its block in."""
        words = words_of(command)
        for at, word in enumerate(words):
            if at > 0 and words[at - 1] == "--target":
                self.check_target(page, number, word)
            elif re.match(r"^[A-Za-z0-9_]+(%s)$" % "|".join(NAME_SUFFIXES), word):
                self.check_target(page, number, word)
        for simple in simple_commands(words):
            # A span of one word is a name, not a command.
            program = program_of(simple) if in_block or len(words) > 1 else None
            for at, word in enumerate(simple):
                if at != program:
                    self.check_path(page, number, folder, word, False)
            if program is None:
                continue
            name = simple[program]
            if name == "cd" and program + 1 < len(simple):
                folder = os.path.normpath(os.path.join(folder, simple[program + 1])).replace("\\", "/")
                folder = "" if folder == "." else folder
                continue
            if name == "ctest" and "-L" in simple:
                at = simple.index("-L") + 1
                if at < len(simple) and re.match(r"^\w+$", simple[at]) and simple[at] not in self.tree.labels:
                    self.fault(page, number, "ctest -L %s: no test has the label %s" % (simple[at], simple[at]))
            self.check_program(page, number, folder, name, in_block)
        return folder

    def check_target(self, page, number, name):
        if "<" not in name and self.tree.kind(name) is None:
            self.fault(page, number, "%s: no such target in the CMake tree" % name)

    def split_build_path(self, folder, word):
        """(build folder, path inside it) of a word that leads into a build folder, else None."""
        path = os.path.normpath(os.path.join(folder, word)).replace("\\", "/")
        parts = path.split("/")
        if len(parts) > 1 and BUILD_FOLDER.match(parts[0]):
            return parts[0], "/".join(parts[1:])
        return None

    def check_path(self, page, number, folder, word, is_program):
        word = word.rstrip(".,;:")
        if not word or word.startswith(("-", "/", "~", "$")) or "://" in word:
            return
        if "/" not in word:
            return
        if folder == "" and word.split("/")[0] in self.top:
            known = re.split(r"[<*]", word)[0]
            known = known if known.endswith("/") or known == word else os.path.dirname(known)
            if not os.path.exists(os.path.join(self.root, known)):
                self.fault(page, number, "%s: no such file or folder in the tree" % word)
            return
        inside = self.split_build_path(folder, word)
        if inside is None or "<" in word or "*" in word:
            return
        build, path = inside
        name, where = os.path.basename(path), os.path.dirname(path)
        # An argument is a program when it names one: others are folders and files the
        # build or a command puts there.
        if not is_program and not self.tree.is_program(name):
            return
        if not self.tree.is_program(name):
            self.fault(page, number, "%s: no program target %s in the CMake tree" % (word, name))
            return
        expected = self.tree.program_folder(name)
        if expected is not None and where != expected:
            taken = " (taken from %s/)" % folder if folder else ""
            self.fault(page, number, "%s%s: %s is built into %s/%s, not %s/%s" %
                       (word, taken, name, build, expected, build, where or "."))

    def check_program(self, page, number, folder, name, in_block):
        if "<" in name or name.startswith("$"):
            return
        if name.startswith("./") and "/" not in name[2:]:
            if not self.tree.is_program(name[2:]):
                self.fault(page, number, "%s: no program target %s in the CMake tree" % (name, name[2:]))
            return
        if "/" in name:
            self.check_path(page, number, folder, name, True)
            return
        if not in_block or name in BUILTINS or self.tree.is_program(name) or shutil.which(name):
            return
        self.fault(page, number, "%s: no program target, script or installed program of that name" % name)

    def check_table(self, page, rows):
        head = [cell.strip().lower() for cell in rows[0][1].strip().strip("|").split("|")]
        if not head or head[0] not in TABLE_HEADS_OF_TARGETS:
            return
        for number, row in rows[2:]:
            first = row.strip().strip("|").split("|")[0]
            for name in re.findall(r"`([^`]+)`", first):
                self.check_target(page, number, name)

    def check_page(self, page):
        lines = read_text(page).splitlines()
        table = []
        for kind, number, content in parts_of(lines) + [("text", 0, "")]:
            if kind == "block":
                folder = ""
                for first, command in commands_of(list(enumerate(content, number))):
                    folder = self.check_code(page, first, command, True, folder)
                continue
            if content.lstrip().startswith("|"):
                table.append((number, content))
            elif table:
                self.check_table(page, table)
                table = []
            self.check_links(page, number, content)
            for span in re.findall(r"`([^`]+)`", content):
                self.check_code(page, number, span, False)

    def run(self):
        for page in self.pages():
            self.check_page(page)
        return self.faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = Checker(os.path.abspath(root)).run()
    for line in faults:
        print(line)
    if faults:
        print("check-docs: %d fault(s) in README.md and docs/" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
