#include "writers/web/style.h"

namespace keldran::writers::web {

const std::string_view kWebStyle = R"css(
:root{--fondo:#f3f5f8;--tinta:#1c2431;--suave:#5d6778;--linea:#dde2ea;--azul:#1f3f73}
*{box-sizing:border-box}
body{margin:0;font:14px/1.45 system-ui,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;color:var(--tinta);background:var(--fondo)}
header{background:linear-gradient(90deg,#1f3f73,#2d5a9e);color:#fff;padding:18px 28px}
header h1{margin:0;font-size:22px;font-weight:650}
header p{margin:4px 0 0;opacity:.9}
nav{padding:8px 28px;background:#fff;border-bottom:1px solid var(--linea);font-size:13px}
nav a{color:var(--azul);margin-right:14px;text-decoration:none}
main{padding:4px 20px 40px}
section{background:#fff;border:1px solid var(--linea);border-radius:8px;padding:14px 16px;margin:16px 0}
h2{font-size:17px;margin:0 0 10px;color:var(--azul)}
h3{font-size:15px;margin:0 0 6px}
h3 small{font-weight:400;color:var(--suave);margin-left:8px}
.nota{color:var(--suave);font-size:12px;margin:4px 0}
.tot{display:grid;grid-template-columns:repeat(auto-fill,minmax(160px,1fr));gap:8px;margin:0}
.tot div{background:var(--fondo);border-radius:6px;padding:7px 10px}
.tot span{display:block;font-size:12px;color:var(--suave)}
.tot b{font-size:18px;font-weight:600;font-variant-numeric:tabular-nums}
.tot small{display:block;font-size:12px;font-weight:400;color:var(--suave)}
.desp{overflow-x:auto}
.imperio{display:grid;grid-template-columns:minmax(0,1fr) minmax(0,640px);gap:12px 24px;align-items:start}
@media (max-width:1000px){.imperio{grid-template-columns:minmax(0,1fr)}}
table{border-collapse:collapse;font-size:13px;font-variant-numeric:tabular-nums;margin:4px 0 8px}
th,td{padding:3px 6px;border-bottom:1px solid var(--linea);white-space:nowrap;text-align:right}
thead th{background:#e9edf4;font-size:12px;font-weight:600;vertical-align:bottom;white-space:normal}
.resumen{font-size:12px}
.resumen td,.resumen th{padding:3px 5px}
.t{text-align:left}
tbody tr:nth-child(even){background:#f8f9fb}
tbody tr:hover{background:#e8f0ff}
tfoot td{font-weight:600;border-top:2px solid var(--suave);background:#fff}
table.activa thead th{cursor:pointer;user-select:none}
table.activa thead th:hover{background:#d9e3f3}
th[aria-sort=ascending]::after{content:" \25B2"}
th[aria-sort=descending]::after{content:" \25BC"}
.planeta{display:grid;grid-template-columns:minmax(0,660px) minmax(0,1fr);gap:0 24px}
.planeta h3,.planeta details{grid-column:1/-1}
.clave{margin:0;display:grid;grid-template-columns:auto auto;gap:2px 14px;align-content:start;font-size:13px}
.clave dt{color:var(--suave)}
.clave dd{margin:0;text-align:right;font-variant-numeric:tabular-nums}
details{margin-top:6px}
summary{cursor:pointer;color:var(--azul);font-weight:600}
.grupos{display:flex;flex-wrap:wrap;gap:4px 22px;align-items:flex-start}
.fig th{text-align:left;font-weight:400;color:var(--suave);background:none}
.fig caption{text-align:left;font-weight:600;padding:2px 8px}
.graf{width:100%;max-width:640px;height:auto;display:block}
.graf text{font-size:11px;fill:var(--suave)}
.graf .etq{fill:var(--tinta);font-weight:600;font-size:12px}
.graf .tur.fin{text-anchor:end}
.graf polyline{fill:none;stroke-width:2;stroke-linejoin:round}
.graf .eje{stroke:var(--linea)}
.col{stroke:#2d5a9e}.nat{stroke:#c8741a}.mc{stroke:#2f8f46}
.graf .sb{stroke:#b3261e;stroke-dasharray:4 3}
.graf .sbt{fill:#b3261e;font-weight:600}
@page{size:A4 landscape;margin:10mm}
@media print{
table,.resumen{font-size:7.5pt}
.resumen td,.resumen th{padding:1px 3px}
a{color:inherit;text-decoration:none}
.tot div{padding:3px 6px}
.imperio{grid-template-columns:minmax(0,1fr)}
body{background:#fff;font-size:9pt}
header{background:none;color:#000;padding:0 0 6px;border-bottom:2px solid #000}
nav{display:none}
main{padding:0}
section{border:none;border-radius:0;padding:0;margin:10px 0}
.desp{overflow:visible}
thead th{background:#eee;font-size:7.5pt}
tbody tr:nth-child(even),tbody tr:hover{background:none}
.planeta{break-inside:avoid-page}
summary{color:#000}
}
)css";

const std::string_view kWebScript = R"js(
(function(){
function key(row,i){var c=row.cells[i],s=c?c.textContent.replace(/,/g,'').trim():'',n=Number(s);return s!==''&&!isNaN(n)?n:s;}
function order(a,b){if(typeof a==='number'&&typeof b==='number')return a-b;if(typeof a==='number')return -1;if(typeof b==='number')return 1;return a.localeCompare(b,'es');}
document.querySelectorAll('table.ord').forEach(function(t){
t.classList.add('activa');
t.tHead.addEventListener('click',function(e){
var th=e.target.closest('th');if(!th)return;
var i=th.cellIndex,up=th.getAttribute('aria-sort')!=='ascending',body=t.tBodies[0];
t.tHead.querySelectorAll('th').forEach(function(h){h.removeAttribute('aria-sort');});
th.setAttribute('aria-sort',up?'ascending':'descending');
Array.prototype.map.call(body.rows,function(r){return [key(r,i),r];})
.sort(function(x,y){var d=order(x[0],y[0]);return up?d:-d;})
.forEach(function(p){body.appendChild(p[1]);});
});
});
addEventListener('beforeprint',function(){document.querySelectorAll('details').forEach(function(d){d.open=true;});});
})();
)js";

}  // namespace keldran::writers::web
