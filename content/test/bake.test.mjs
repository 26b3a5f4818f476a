// Runs the real driver in a scratch folder, on a step that makes one file for each listed name.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

const listStep = `
import { readFileSync } from 'node:fs';
import { greeting } from '../greeting.mjs';
export const inputs = ['list.txt'];
export function bake(output) {
  const names = readFileSync(new URL('../list.txt', import.meta.url), 'utf8').split(' ');
  for (const name of names) {
    if (name === 'bad') throw new Error('a bad name');
    output.write('made/' + name, greeting);
  }
  output.report('count.txt', String(names.length));
}`;

class Project {
  constructor(context) {
    this.root = mkdtempSync(path.join(tmpdir(), 'pennaro-bake-'));
    context.after(() => rmSync(this.root, { recursive: true }));
  }

  static baked(context) {
    const project = new Project(context);
    for (const entry of ['bake.mjs', 'driver']) {
      cpSync(new URL(`../${entry}`, import.meta.url), project.path(entry), { recursive: true });
    }
    mkdirSync(project.path('steps'));
    project.write('steps/list.mjs', listStep);
    project.write('greeting.mjs', 'export const greeting = "hello";');
    project.write('list.txt', 'a b');
    assert.ok(project.rebakes());
    return project;
  }

  path(file) {
    return path.join(this.root, file);
  }

  write(file, text) {
    writeFileSync(this.path(file), text);
  }

  bake() {
    return spawnSync(process.execPath, ['bake.mjs', 'out'], { cwd: this.root, encoding: 'utf8' });
  }

  rebakes() {
    const { status, stdout, stderr } = this.bake();
    assert.equal(status, 0, stderr);
    return stdout.includes('baked list');
  }

  made() {
    return readdirSync(this.path('out/made')).sort();
  }
}

test('a step runs again after each kind of change, and only then', (context) => {
  const project = Project.baked(context);
  const changes = {
    'a listed input': () => project.write('list.txt', 'a b c'),
    'an imported module': () => project.write('greeting.mjs', 'export const greeting = "hi";'),
    'the lock file': () => project.write('package-lock.json', '{}'),
    'a lost output': () => rmSync(project.path('out/made/a')),
    'a damaged stamp': () => project.write('out/.stamps/list.json', '{'),
  };
  for (const [name, change] of Object.entries(changes)) {
    assert.ok(!project.rebakes(), `before ${name}`);
    change();
    assert.ok(project.rebakes(), name);
  }
});

test('a baked folder stays current when the project is copied elsewhere', (context) => {
  const copy = new Project(context);
  cpSync(Project.baked(context).root, copy.root, { recursive: true });
  assert.ok(!copy.rebakes());
});

test('files that no step makes any longer are removed', (context) => {
  const project = Project.baked(context);
  project.write('list.txt', 'b c');
  project.bake();
  assert.deepEqual(project.made(), ['b', 'c']);

  rmSync(project.path('steps/list.mjs'));
  project.bake();
  assert.deepEqual(project.made(), []);
});

test('a failing step fails the bake and leaves the last good files and reports alone', (context) => {
  const project = Project.baked(context);
  project.write('list.txt', 'c d bad');
  const { status, stderr } = project.bake();
  assert.equal(status, 1);
  assert.match(stderr, /could not bake list.*a bad name/);
  assert.deepEqual(project.made(), ['a', 'b']);
  assert.equal(readFileSync(project.path('reports/count.txt'), 'utf8'), '2');
});
