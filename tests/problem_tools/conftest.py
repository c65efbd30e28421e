"""Options of the problem tools' checks, which .ci/problem-tools gives: the
page's gen.py as it wrote it out, the seqgen it is pointed at, the page, the
user who runs it (not root, whom no file mode stops) and a folder that the
user can enter."""
import pathlib

import pytest


def pytest_addoption(parser):
    group = parser.getgroup("problem tools")
    group.addoption("--gen-py", type=pathlib.Path, help="the page's gen.py, as written out")
    group.addoption("--seqgen", type=pathlib.Path, help="the seqgen that gen.py runs, by its absolute path")
    group.addoption("--page", type=pathlib.Path, default=pathlib.Path("docs/contest-systems.md"),
                    help="the page that gives gen.py and quotes its lines")
    group.addoption("--user", default="nobody", help="the user, not root, who runs gen.py")
    group.addoption("--work", type=pathlib.Path, help="a folder that the user can enter, for the cases' folders")


def _given(config, name):
    value = config.getoption(name)
    if value is None:
        raise pytest.UsageError(f"the problem tools' checks need --{name.replace('_', '-')}")
    return value


@pytest.fixture(scope="session")
def given(request):
    config = request.config
    return {name: _given(config, name) for name in ("gen_py", "seqgen", "page", "user", "work")}
