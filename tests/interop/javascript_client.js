'use strict';
// The game server's official JavaScript client against the practice server, through the client's public API only.
// Each step prints "ok" or "not ok" with its name; the last line counts them, and any failure fails the run.
//
//   node javascript_client.js HOST_PROGRAM RECORDING
//
// HOST_PROGRAM serves the practice server (tests/interop/practice_host.cpp). RECORDING receives the bytes that the
// client sent for a handshake, logins, an extension request and a logout, for bytes_test.cpp to hold against our own
// client.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const readline = require('node:readline');
const assert = require('node:assert/strict');
globalThis.WebSocket = require('ws');
const api = require('sfs2x-api');

const [hostProgram, recordingPath] = process.argv.slice(2);
const loopback = '127.0.0.1';
const longestWait = 5000;
const veteran = { user: '1001', password: 'role-1001', zone: 'Game1' };
const largestPayload = 2 * 1024 * 1024;

// The practice server, in a process of its own that takes orders on its standard input.
class Host {
  async start() {
    this.process = spawn(hostProgram, [], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = readline.createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
    const first = await this.nextLine();
    this.port = Number(/^port (\d+)$/.exec(first)?.[1]);
    assert.ok(this.port > 0, `the practice server said "${first}"`);
  }

  async nextLine() {
    const { value, done } = await withTimeout(this.lines.next(), 'a line of the practice server');
    assert.ok(!done, 'the practice server ended');
    return value;
  }

  async order(...words) {
    this.process.stdin.write(words.join(' ') + '\n');
    assert.equal(await this.nextLine(), 'ok', `the practice server carried out: ${words.join(' ')}`);
  }

  async stop() {
    this.process.stdin.end();
    const code = await withTimeout(new Promise((done) => this.process.once('exit', done)), 'the end of the server');
    assert.equal(code, 0, 'the practice server ends without a fault');
  }
}

// A loopback relay that keeps each message that the client sends.
class Relay {
  async start(toPort) {
    this.sent = [];
    this.server = new WebSocket.Server({ host: loopback, port: 0, path: '/BlueBox/websocket' });
    this.server.on('connection', (client) => {
      const server = new WebSocket(`ws://${loopback}:${toPort}/BlueBox/websocket`);
      const early = [];
      server.on('open', () => early.splice(0).forEach((data) => server.send(data)));
      client.on('message', (data) => {
        this.sent.push(Buffer.from(data));
        if (server.readyState === WebSocket.OPEN) server.send(data);
        else early.push(data);
      });
      server.on('message', (data) => client.send(data));
      client.on('close', () => server.close());
      server.on('close', () => client.close());
    });
    await new Promise((done) => this.server.once('listening', done));
    this.port = this.server.address().port;
  }

  stop() {
    for (const client of this.server.clients) client.terminate();
    this.server.close();
  }
}

function withTimeout(promise, what) {
  let timer;
  const timeout = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`no ${what} within ${longestWait} ms`)), longestWait);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// One client, with every event that it dispatches queued by type.
class Player {
  constructor(port) {
    this.sfs = new api.SmartFox({ host: loopback, port, zone: veteran.zone });
    this.queues = new Map();
    this.waiting = [];
    for (const name of Object.getOwnPropertyNames(api.SFSEvent)) {
      const type = api.SFSEvent[name];
      if (typeof type === 'string') this.sfs.addEventListener(type, (event) => this.heard(type, event), this);
    }
  }

  heard(type, event) {
    const index = this.waiting.findIndex((waiter) => waiter.type === type);
    if (index >= 0) return this.waiting.splice(index, 1)[0].resolve(event);
    if (!this.queues.has(type)) this.queues.set(type, []);
    this.queues.get(type).push(event);
  }

  // The next event of the type, whether it came already or comes within the wait.
  next(type) {
    const queued = this.queues.get(type);
    if (queued?.length) return Promise.resolve(queued.shift());
    const waiter = { type };
    const arrival = new Promise((resolve) => {
      waiter.resolve = resolve;
      this.waiting.push(waiter);
    });
    // A waiter that gave up takes nothing more.
    return withTimeout(arrival, `${type} event`).finally(() => {
      if (this.waiting.includes(waiter)) this.waiting.splice(this.waiting.indexOf(waiter), 1);
    });
  }

  // Nothing of the type has come, nor comes within a short while.
  async none(type, milliseconds = 300) {
    await new Promise((done) => setTimeout(done, milliseconds));
    assert.equal(this.queues.get(type)?.length ?? 0, 0, `no ${type} event`);
  }

  async connect() {
    this.sfs.connect();
    const event = await this.next(api.SFSEvent.CONNECTION);
    assert.ok(event.success, 'the connection succeeds');
  }

  async logIn(params = null) {
    this.sfs.send(new api.LoginRequest(veteran.user, veteran.password, params, veteran.zone));
    return this.next(api.SFSEvent.LOGIN);
  }

  async ask(command, params) {
    this.sfs.send(new api.ExtensionRequest(command, params));
    const event = await this.next(api.SFSEvent.EXTENSION_RESPONSE);
    assert.equal(event.cmd, command);
    return event.params;
  }

  close() {
    if (this.sfs.isConnected) this.sfs.disconnect();
  }
}

// Every value type of the format, under a key that names it, with the getter that reads it back.
function everyType() {
  const inner = new api.SFSObject();
  inner.putInt('depth', 1);
  inner.putSFSArray('none', new api.SFSArray());
  const innerList = new api.SFSArray();
  innerList.addUtfString('in a list');
  innerList.addSFSObject(inner);
  const nested = new api.SFSArray();
  nested.addInt(1);
  nested.addSFSArray(innerList);
  nested.addSFSObject(inner);
  const outer = new api.SFSObject();
  outer.putSFSArray('list', innerList);
  outer.putSFSObject('inner', inner);

  return [
    ['bool', 'putBool', 'getBool', true],
    ['byte', 'putByte', 'getByte', 249],
    ['short', 'putShort', 'getShort', -30000],
    ['int', 'putInt', 'getInt', -2000000000],
    ['long', 'putLong', 'getLong', -9007199254740991],
    ['float', 'putFloat', 'getFloat', 1.5],
    ['double', 'putDouble', 'getDouble', -0.1],
    ['string', 'putUtfString', 'getUtfString', 'Grüße, 世界'],
    ['text', 'putText', 'getText', 'long text '.repeat(8000)],
    ['bools', 'putBoolArray', 'getBoolArray', [true, false, true]],
    ['bytes', 'putByteArray', 'getByteArray', new Uint8Array([0, 1, 127, 128, 255])],
    ['shorts', 'putShortArray', 'getShortArray', [-32768, 0, 32767]],
    ['ints', 'putIntArray', 'getIntArray', [-2147483648, 0, 2147483647]],
    ['longs', 'putLongArray', 'getLongArray', [-9007199254740991, 0, 9007199254740991]],
    ['floats', 'putFloatArray', 'getFloatArray', [0.25, -2]],
    ['doubles', 'putDoubleArray', 'getDoubleArray', [0.1, -1e300]],
    ['strings', 'putUtfStringArray', 'getUtfStringArray', ['one', '', 'drei']],
    ['array', 'putSFSArray', 'getSFSArray', nested],
    ['object', 'putSFSObject', 'getSFSObject', outer],
    ['empty', 'putSFSObject', 'getSFSObject', new api.SFSObject()],
  ];
}

function dump(value) {
  return typeof value?.getDump === 'function' ? value.getDump(false) : value;
}

// Reads back a value with the getter of its type, which throws on another type.
function assertSame(params, [key, , getter, value]) {
  const back = params[getter](key);
  if (value instanceof Uint8Array) assert.deepEqual([...back], [...value], key);
  else if (typeof value?.getDump === 'function') assert.equal(dump(back), dump(value), key);
  else assert.deepEqual(back, value, key);
}

// An answer that gives back each of these parameters.
function echoOf(keys) {
  return JSON.stringify(Object.fromEntries(keys.map((key) => [key, `$${key}`])));
}

const steps = [];
function step(name, run) {
  steps.push({ name, run });
}

let host;
let player;

step('connects, and takes the token and the limits of the handshake', async () => {
  player = new Player(host.port);
  await player.connect();
  assert.match(player.sfs.sessionToken, /^seat-\d+$/);
  assert.equal(player.sfs.maxMessageSize, largestPayload);
});

step('is refused a zone that does not exist', async () => {
  player.sfs.send(new api.LoginRequest(veteran.user, veteran.password, null, 'NoSuchZone'));
  const error = await player.next(api.SFSEvent.LOGIN_ERROR);
  assert.equal(error.errorCode, 1);
  assert.match(error.errorMessage, /NoSuchZone/);
});

step('is refused a wrong password', async () => {
  player.sfs.send(new api.LoginRequest(veteran.user, 'not-the-password', null, veteran.zone));
  const error = await player.next(api.SFSEvent.LOGIN_ERROR);
  assert.equal(error.errorCode, 3);
  assert.match(error.errorMessage, new RegExp(veteran.user));
});

step('logs into a game zone with a name, a password and parameters', async () => {
  const params = new api.SFSObject();
  params.putInt('ver', 3);
  params.putUtfString('device', 'interop');
  const event = await player.logIn(params);
  assert.equal(event.zone, veteran.zone);
  assert.equal(event.user.name, veteran.user);
  assert.equal(event.user.id, Number(veteran.user));
  assert.ok(event.user.isItMe);
  assert.ok(event.data.containsKey('config'), 'the login answer has its parameters');
  assert.equal(player.sfs.mySelf.name, veteran.user);
});

step('gets back every value type unchanged', async () => {
  const values = everyType();
  const params = new api.SFSObject();
  for (const [key, putter, , value] of values) params[putter](key, value);
  await host.order('answer', 'interop.echo', echoOf(values.map(([key]) => key)));
  const back = await player.ask('interop.echo', params);
  for (const value of values) assertSame(back, value);
});

step('gets back the edges of each number type', async () => {
  const values = [
    ['byteLow', 'putByte', 'getByte', 0],
    ['byteHigh', 'putByte', 'getByte', 255],
    ['shortLow', 'putShort', 'getShort', -32768],
    ['shortHigh', 'putShort', 'getShort', 32767],
    ['intLow', 'putInt', 'getInt', -2147483648],
    ['intHigh', 'putInt', 'getInt', 2147483647],
    ['longHigh', 'putLong', 'getLong', 9007199254740991],
    ['longSmall', 'putLong', 'getLong', -1],
    ['floatSmall', 'putFloat', 'getFloat', -0.0078125],
    ['doubleTiny', 'putDouble', 'getDouble', 5e-324],
    ['stringEmpty', 'putUtfString', 'getUtfString', ''],
    ['stringLongest', 'putUtfString', 'getUtfString', 'x'.repeat(32767)],
  ];
  const params = new api.SFSObject();
  for (const [key, putter, , value] of values) params[putter](key, value);
  await host.order('answer', 'interop.edges', echoOf(values.map(([key]) => key)));
  const back = await player.ask('interop.edges', params);
  for (const value of values) assertSame(back, value);
});

// It reads a string's 2-byte length and an array's count as signed, so the server must not go past 32,767.
step('reads the longest string and array of the server, and a longer string as a long text', async () => {
  const longest = 'y'.repeat(32767);
  const longer = 'z'.repeat(40000);
  await host.order('push', 'interop.long', JSON.stringify({ longest, longer, list: new Array(32767).fill(true) }));
  const event = await player.next(api.SFSEvent.EXTENSION_RESPONSE);
  assert.equal(event.cmd, 'interop.long');
  assert.equal(event.params.getUtfString('longest'), longest);
  assert.equal(event.params.getText('longer'), longer);
  assert.equal(event.params.getSFSArray('list').size(), 32767);
});

step('receives an unasked extension message', async () => {
  await host.order('push', 'interop.news', '{"note": "unasked", "n": 7}');
  const event = await player.next(api.SFSEvent.EXTENSION_RESPONSE);
  assert.equal(event.cmd, 'interop.news');
  assert.equal(event.params.getUtfString('note'), 'unasked');
  assert.equal(event.params.getInt('n'), 7);
});

const variables = {
  flag: [api.VariableType.BOOLEAN, true],
  count: [api.VariableType.INT, 42],
  ratio: [api.VariableType.DOUBLE, 0.5],
  title: [api.VariableType.STRING, 'Knight'],
  bag: [api.VariableType.SFSOBJECT, { slots: 12 }],
  path: [api.VariableType.SFSARRAY, [1, 'two']],
};
const variablesJson = JSON.stringify(Object.fromEntries(Object.entries(variables).map(([name, [, v]]) => [name, v])));

function assertVariables(holder, what) {
  for (const [name, [type, value]] of Object.entries(variables)) {
    const variable = holder.getVariable(name);
    assert.ok(variable, `${what} has the variable ${name}`);
    assert.equal(variable.type, api.VariableType.getTypeName(type), `the type of ${what}'s ${name}`);
    const seen = variable.value;
    if (type === api.VariableType.SFSOBJECT) assert.equal(seen.getInt('slots'), 12);
    else if (type === api.VariableType.SFSARRAY) assert.deepEqual([seen.getInt(0), seen.getUtfString(1)], [1, 'two']);
    else assert.equal(seen, value, `${what}'s ${name}`);
  }
}

step('receives user variables of each type', async () => {
  await host.order('push', 'interop.self', JSON.stringify({ '!set': JSON.parse(variablesJson) }));
  let update;
  do update = await player.next(api.SFSEvent.USER_VARIABLES_UPDATE);
  while (!update.changedVars.includes('flag'));
  assert.equal(update.user.id, player.sfs.mySelf.id);
  assert.deepEqual([...update.changedVars].sort(), Object.keys(variables).sort());
  assertVariables(player.sfs.mySelf, 'the player');
  await player.next(api.SFSEvent.EXTENSION_RESPONSE);
});

const room = { id: 301, name: 'Hall', group: 'interop' };
const guest = { id: 2002, name: 'guest' };

step('subscribes to a room group and hears of its rooms', async () => {
  await host.order('rooms', JSON.stringify([{ add: { id: room.id, name: room.name, group: room.group, capacity: 8 } }]));
  player.sfs.send(new api.SubscribeRoomGroupRequest(room.group));
  const event = await player.next(api.SFSEvent.ROOM_GROUP_SUBSCRIBE);
  assert.equal(event.groupId, room.group);
  assert.deepEqual(event.newRooms.map((each) => each.name), [room.name]);
  const known = player.sfs.getRoomById(room.id);
  assert.ok(known, 'the room is known by its id');
  assert.equal(known.groupId, room.group);
  assert.equal(known.maxUsers, 8);
});

step('joins a room, with its user list', async () => {
  await host.order('rooms', JSON.stringify([{ enter: { ...guest, variables: { title: 'Squire' } }, room: room.id }]));
  player.sfs.send(new api.JoinRoomRequest(room.id));
  const event = await player.next(api.SFSEvent.ROOM_JOIN);
  assert.equal(event.room.id, room.id);
  assert.equal(event.room.name, room.name);
  assert.equal(player.sfs.lastJoinedRoom.id, room.id);
  const names = event.room.getUserList().map((user) => user.name).sort();
  assert.deepEqual(names, [guest.name, veteran.user].sort());
  assert.equal(event.room.getUserByName(guest.name).getVariable('title').value, 'Squire');
});

step('receives room variables of each type', async () => {
  await host.order('rooms', JSON.stringify([{ variables: JSON.parse(variablesJson) }]));
  const update = await player.next(api.SFSEvent.ROOM_VARIABLES_UPDATE);
  assert.equal(update.room.id, room.id);
  assert.deepEqual([...update.changedVars].sort(), Object.keys(variables).sort());
  assertVariables(update.room, 'the room');
});

step('hears a user enter and leave the room', async () => {
  await host.order('rooms', JSON.stringify([{ exit: guest.id }]));
  const left = await player.next(api.SFSEvent.USER_EXIT_ROOM);
  assert.equal(left.user.name, guest.name);
  await host.order('rooms', JSON.stringify([{ enter: guest }]));
  const entered = await player.next(api.SFSEvent.USER_ENTER_ROOM);
  assert.equal(entered.user.name, guest.name);
  assert.equal(entered.room.id, room.id);
});

step('leaves the room', async () => {
  player.sfs.send(new api.LeaveRoomRequest(player.sfs.lastJoinedRoom));
  const event = await player.next(api.SFSEvent.USER_EXIT_ROOM);
  assert.ok(event.user.isItMe);
  assert.equal(event.room.id, room.id);
  assert.equal(player.sfs.getJoinedRooms().length, 0);
});

// Noise stays longer than a 2-byte length can tell even when compressed, both ways.
step('gets back big messages, compressed and with a long length', async () => {
  const text = 'abcdefghij'.repeat(10000);
  const noise = new Uint8Array(200000);
  for (let index = 0, seed = 1; index < noise.length; ++index) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    noise[index] = seed >> 16;
  }
  const params = new api.SFSObject();
  params.putText('text', text);
  params.putByteArray('noise', noise);
  await host.order('answer', 'interop.big', echoOf(['text', 'noise']));
  const back = await player.ask('interop.big', params);
  assert.equal(back.getText('text'), text);
  assert.ok(Buffer.from(back.getByteArray('noise')).equals(Buffer.from(noise)), 'the noise comes back');
});

step('logs out', async () => {
  player.sfs.send(new api.LogoutRequest());
  const event = await player.next(api.SFSEvent.LOGOUT);
  assert.ok(event);
  assert.equal(player.sfs.mySelf, null);
  assert.ok(player.sfs.isConnected);
  player.close();
  await player.next(api.SFSEvent.CONNECTION_LOST);
});

// It travels compressed, as the limit allows, and inflates past it on the server.
step('is refused a message past the size limit', async () => {
  player = new Player(host.port);
  await player.connect();
  await player.logIn();
  const params = new api.SFSObject();
  params.putText('huge', 'x'.repeat(largestPayload));
  await host.order('answer', 'interop.huge', echoOf(['huge']));
  player.sfs.send(new api.ExtensionRequest('interop.huge', params));
  const event = await player.next(api.SFSEvent.CONNECTION_LOST);
  assert.equal(event.reason, api.ClientDisconnectionReason.UNKNOWN);
  await player.none(api.SFSEvent.EXTENSION_RESPONSE);
});

for (const [reason, name] of [
  [0, 'IDLE'],
  [1, 'KICK'],
  [2, 'BAN'],
]) {
  step(`is disconnected by the server as ${name.toLowerCase()}`, async () => {
    player = new Player(host.port);
    await player.connect();
    await player.logIn();
    await host.order('kick', reason);
    const event = await player.next(api.SFSEvent.CONNECTION_LOST);
    assert.equal(event.reason, api.ClientDisconnectionReason[name]);
  });
}

// The bytes of calls that our own client makes too, with the same arguments (bytes_test.cpp). The last login has
// neither a password nor parameters.
step('records what it sends for a handshake, logins, an extension request and a logout', async () => {
  const relay = new Relay();
  await relay.start(host.port);
  player = new Player(relay.port);
  try {
    await player.connect();
    const login = new api.SFSObject();
    login.putInt('ver', 3);
    login.putUtfString('device', 'interop');
    await player.logIn(login);
    const params = new api.SFSObject();
    params.putInt('pos', 3);
    params.putUtfString('name', 'ada');
    params.putBool('sure', true);
    params.putDouble('ratio', 0.5);
    params.putIntArray('ids', [4, 5]);
    const inner = new api.SFSObject();
    inner.putUtfString('kind', 'sword');
    params.putSFSObject('item', inner);
    await host.order('answer', 'interop.call', '{}');
    await player.ask('interop.call', params);
    player.sfs.send(new api.LogoutRequest());
    await player.next(api.SFSEvent.LOGOUT);
    player.sfs.send(new api.LoginRequest(veteran.user, '', null, veteran.zone));
    await player.next(api.SFSEvent.LOGIN_ERROR);
    assert.equal(relay.sent.length, 5, 'five messages went out');
    const [handshake, logIn, extension, logOut, bareLogin] = relay.sent.map((bytes) => bytes.toString('hex'));
    const recording = { token: player.sfs.sessionToken, handshake, login: logIn, extension, logout: logOut, bareLogin };
    fs.writeFileSync(recordingPath, JSON.stringify(recording, null, 2) + '\n');
  } finally {
    player.close();
    relay.stop();
  }
});

// What the client throws inside its own handling of a message fails the step that is running, by its first line.
const thrown = [];
process.on('uncaughtException', (error) => thrown.push(String(error?.message ?? error).split('\n')[0].slice(0, 200)));

async function main() {
  let passed = 0;
  let failed = 0;
  host = new Host();
  await host.start();
  for (const { name, run } of steps) {
    try {
      await run();
      if (thrown.length) throw new Error(`the client threw: ${thrown.join('; ')}`);
      console.log(`ok - ${name}`);
      passed += 1;
    } catch (error) {
      const also = thrown.length && !error.message.startsWith('the client threw') ? ` (it threw: ${thrown.join('; ')})` : '';
      console.log(`not ok - ${name}: ${error.message}${also}`);
      failed += 1;
    }
    thrown.length = 0;
  }
  player?.close();
  try {
    await host.stop();
  } catch (error) {
    console.log(`not ok - the practice server ends well: ${error.message}`);
    failed += 1;
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`not ok - ${error.message}`);
  process.exit(1);
});
