// Connects to a running Quenlith as an assistant would, lists the tools and calls each of those named on the command
// line. QUENLITH_MCP_URL and QUENLITH_MCP_TOKEN say where and with which token. Prints one line per call.
import assert from "node:assert/strict";
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StreamableHTTPClientTransport } from "@modelcontextprotocol/sdk/client/streamableHttp.js";

const url = new URL(process.env.QUENLITH_MCP_URL);
const token = process.env.QUENLITH_MCP_TOKEN;
const wanted = new Set(process.argv.slice(2));

const transport = new StreamableHTTPClientTransport(url, {
  requestInit: { headers: { Authorization: `Bearer ${token}` } },
});
const client = new Client({ name: "quenlith-test", version: "1.0.0" });
await client.connect(transport);
assert.deepEqual(client.getServerVersion(), { name: "Quenlith", version: "1.0.0" });
assert.deepEqual(client.getServerCapabilities(), { tools: { listChanged: false } });
await client.ping();

const { tools } = await client.listTools();
assert.equal(tools.length, 12);

const state = {};
async function call(name, args) {
  if (!wanted.has(name)) return undefined;
  const result = await client.callTool({ name, arguments: args });
  assert.equal(result.isError, false, `${name}: ${JSON.stringify(result)}`);
  assert.deepEqual(JSON.parse(result.content[0].text), result.structuredContent);
  console.log(`${name} ${JSON.stringify(result.structuredContent)}`);
  wanted.delete(name);
  return result.structuredContent;
}

const summary = await call("get_summary", {});
if (summary) assert.equal(summary.state, "available");
const followers = await call("list_accounts", { list: "followers", limit: 2 });
if (followers) assert.deepEqual(followers.items.map((item) => item.username), ["ana", "bruno"]);
const changes = await call("list_changes", { since: "2026-03-01", until: "2026-03-31" });
if (changes) assert.ok(changes.total > 0);
const watched = await call("update_watchlist", { username: "@Ana", watched: true, note: "met at a/b" });
if (watched) assert.deepEqual(watched, { username: "ana", watched: true, has_note: true });

const queued = await call("queue_instagram_action", { action: "follow", usernames: ["dora"], idempotency_key: "k1" });
if (queued) state.operation = queued.operation_id;
const operation = await call("get_operation", { operation_id: state.operation ?? "none" });
if (operation) assert.equal(operation.kind, "actions");
const cancelled = await call("cancel_queued_action", { operation_id: state.operation ?? "none", username: "dora" });
if (cancelled) assert.equal(cancelled.cancelled, true);
await call("start_sync", { idempotency_key: "k2" });

const added = await call("add_tracked_account", { username: "@Carla" });
if (added) state.account = added.account.id;
await call("list_tracked_accounts", {});
await call("get_tracked_activity", { account_id: state.account ?? "none" });
await call("check_tracked_account", { account_id: state.account ?? "none" });

const unknown = await client.callTool({ name: "Get_Summary", arguments: {} });
assert.equal(unknown.isError, true);
assert.equal(unknown.structuredContent.code, "unknown_tool");

assert.deepEqual([...wanted], [], "tools that were asked for and not called");
await client.close();
