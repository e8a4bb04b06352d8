"""Brings the output folder up to date: makes what changed, in parallel, and removes what is no longer produced."""

import json
import os
from concurrent.futures import ProcessPoolExecutor

from .errors import PackError

MANIFEST = ".manifest"
WORTH_A_POOL = 16


def _make(job):
    """Makes one output under each of its paths. Answers an error text, or nothing."""
    output, paths = job
    try:
        data = output.make()
    except PackError as error:
        return f"{output.where}: {error.message}"
    for path in paths:
        # A running game must never see half a file.
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(path.name + ".part")
        draft.write_bytes(data)
        draft.replace(path)
    return None


def _make_all(jobs):
    if len(jobs) < WORTH_A_POOL:
        return [_make(job) for job in jobs]
    with ProcessPoolExecutor() as pool:
        return list(pool.map(_make, jobs, chunksize=4))


def _read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def _write_manifest(folder, digests):
    (folder / MANIFEST).write_text(json.dumps(digests))


def _remove(folder, name):
    path = folder / name
    path.unlink(missing_ok=True)
    try:
        os.removedirs(path.parent)
    except OSError:
        pass  # The folder still holds other files.


def update(folder, outputs):
    """Answers the number of files made and the errors. Only files that an earlier run made are ever removed."""
    digests = _read_manifest(folder)
    for name in digests.keys() - outputs.keys():
        _remove(folder, name)
        del digests[name]
    stale = [name for name, output in outputs.items()
             if digests.get(name) != output.digest or not (folder / name).exists()]
    # Until they are made these files are of unknown content, should the run be interrupted.
    digests.update(dict.fromkeys(stale))
    _write_manifest(folder, digests)
    jobs = {}
    for name in stale:
        jobs.setdefault(outputs[name].digest, (outputs[name], []))[1].append(folder / name)
    errors = dict(zip(jobs, _make_all(list(jobs.values()))))
    digests.update({name: outputs[name].digest for name in stale if not errors[outputs[name].digest]})
    _write_manifest(folder, digests)
    return len(stale), sorted(set(filter(None, errors.values())))
