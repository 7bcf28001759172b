// One T-SQL statement a line on stdin; prints "ok" or "fout: <reason>" for each.
const { Parser } = require('node-sql-parser');
const parser = new Parser();
const invoer = require('fs').readFileSync(0, 'utf8').split('\n').filter((r) => r.trim() !== '');
for (const sql of invoer) {
  try {
    parser.astify(sql, { database: 'transactsql' });
    console.log('ok');
  } catch (e) {
    console.log('fout: ' + String(e.message).split('\n')[0].slice(0, 200));
  }
}
