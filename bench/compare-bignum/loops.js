// The four big-number loops of compare-bignum.sh on break_infinity.js: one timed run of each
// after a warm-up run, printed as "<loop> <ns per op> <result>" lines. The values, N and the
// loops are the same as in BignumLoops.cpp.
'use strict';
const Decimal = require(process.argv[2]);

const kValues = 1024;
const kOps = 2000000;

// The values m x 10^e, m in 1..1371, e in 0..39, from a 32-bit linear congruential generator.
function makeValues(seed) {
  let x = seed >>> 0;
  const next = () => (x = (Math.imul(x, 1664525) + 1013904223) >>> 0);
  const values = [];
  for (let i = 0; i < kValues; ++i) {
    const m = 1 + (next() >>> 8) % 1371;
    const e = (next() >>> 8) % 40;
    values.push(Decimal.fromMantissaExponent(m, e));
  }
  return values;
}

const a = makeValues(1);
const b = makeValues(2);

const loops = {
  sum() {
    let sum = new Decimal(0);
    for (let i = 0; i < kOps; ++i) sum = sum.add(a[i & (kValues - 1)]);
    return sum.toString();
  },
  multiply() {
    let exponents = 0;
    for (let i = 0; i < kOps; ++i) exponents += a[i & (kValues - 1)].mul(b[i & (kValues - 1)]).e;
    return String(exponents);
  },
  compare() {
    let count = 0;
    for (let i = 0; i < kOps; ++i) count += a[i & (kValues - 1)].gte(b[i & (kValues - 1)]) ? 1 : 0;
    return String(count);
  },
  price() {
    let s = new Decimal(0);
    for (let i = 0; i < kOps; ++i) {
      const p = a[i & (kValues - 1)].times(1.15).ceil();
      if (s.gte(p)) s = s.sub(p);
      else s = s.add(p);
    }
    return s.toString();
  },
};

for (const [name, loop] of Object.entries(loops)) {
  loop();
  const start = process.hrtime.bigint();
  const result = loop();
  const ns = Number(process.hrtime.bigint() - start) / kOps;
  console.log(`${name} ${ns.toFixed(2)} ${result}`);
}
