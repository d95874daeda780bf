<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name></name>
    <message id="Simulazione Terminata">
        <source></source>
        <translation>Simulation ended</translation>
    </message>
    <message id="nessun giorno da pianificare">
        <source></source>
        <translation>no day to plan</translation>
    </message>
    <message id="la partita rigiocata non torna con quella giocata: lo scenario è cambiato durante la partita?">
        <source></source>
        <translation>the replayed run does not match the run played: did the scenario change during the run?</translation>
    </message>
    <message id="troppo lungo per il piano migliore">
        <source></source>
        <translation>too long for the best plan</translation>
    </message>
    <message id="costi, prezzi, tassi, scorte o domanda negativi">
        <source></source>
        <translation>negative costs, prices, rates, stocks or demand</translation>
    </message>
    <message id="prezzo di vendita inferiore al costo del pezzo">
        <source></source>
        <translation>sale price below the unit cost</translation>
    </message>
    <message id="cifre troppo grandi per il piano migliore">
        <source></source>
        <translation>figures too large for the best plan</translation>
    </message>
    <message id="giorni dell'anno non positivi">
        <source></source>
        <translation>days in a year not positive</translation>
    </message>
    <message id="nessuna partita da confrontare: conferma i dati">
        <source></source>
        <translation>no run to compare: confirm the data</translation>
    </message>
    <message id="prezzi e costi dello scenario non leggibili">
        <source></source>
        <translation>the scenario&apos;s prices and costs cannot be read</translation>
    </message>
    <message id="Giorno">
        <source></source>
        <translation>Day</translation>
    </message>
    <message id="Scorta">
        <source></source>
        <translation>Stock</translation>
    </message>
    <message id="In viaggio verso">
        <source></source>
        <translation>In transit to</translation>
    </message>
    <message id="Giorni all'arrivo">
        <source></source>
        <translation>Days to arrival</translation>
    </message>
    <message id="Ordine spedito">
        <source></source>
        <translation>Order shipped</translation>
    </message>
    <message id="Domanda">
        <source></source>
        <translation>Demand</translation>
    </message>
    <message id="Venduto">
        <source></source>
        <translation>Sold</translation>
    </message>
    <message id="Esaurito">
        <source></source>
        <translation>Sold out</translation>
    </message>
    <message id="pezzi">
        <source></source>
        <translation>units</translation>
    </message>
    <message id="giorni">
        <source></source>
        <translation>days</translation>
    </message>
    <message id="sì/no">
        <source></source>
        <translation>yes/no</translation>
    </message>
    <message id="sì">
        <source></source>
        <translation>yes</translation>
    </message>
    <message id="no">
        <source></source>
        <translation>no</translation>
    </message>
    <message id="Ricavo cumulato (€)">
        <source></source>
        <translation>Cumulative revenue (€)</translation>
    </message>
    <message id="Costo di acquisto cumulato (€)">
        <source></source>
        <translation>Cumulative purchase cost (€)</translation>
    </message>
    <message id="Costo di ordinazione cumulato (€)">
        <source></source>
        <translation>Cumulative ordering cost (€)</translation>
    </message>
    <message id="Costo di mantenimento cumulato (€)">
        <source></source>
        <translation>Cumulative holding cost (€)</translation>
    </message>
    <message id="Profitto (€)">
        <source></source>
        <translation>Profit (€)</translation>
    </message>
    <message id="Studente">
        <source></source>
        <translation>Student</translation>
    </message>
    <message id="Classe">
        <source></source>
        <translation>Class</translation>
    </message>
    <message id="Negozio 1">
        <source></source>
        <translation>Shop 1</translation>
    </message>
    <message id="Negozio 2">
        <source></source>
        <translation>Shop 2</translation>
    </message>
    <message id="Negozio 3">
        <source></source>
        <translation>Shop 3</translation>
    </message>
    <message id="Negozio 4">
        <source></source>
        <translation>Shop 4</translation>
    </message>
    <message id="Magazzino A">
        <source></source>
        <translation>Warehouse A</translation>
    </message>
    <message id="Magazzino B">
        <source></source>
        <translation>Warehouse B</translation>
    </message>
    <message id="Fabbrica">
        <source></source>
        <translation>Factory</translation>
    </message>
    <message id="La Fabbrica: rifornisce i due magazzini, senza limiti di merce">
        <source></source>
        <translation>The Factory: supplies both warehouses, with no limit of goods</translation>
    </message>
    <message id="Il Magazzino A: rifornisce i negozi che lo scelgono">
        <source></source>
        <translation>Warehouse A: supplies the shops that choose it</translation>
    </message>
    <message id="Il Magazzino B: rifornisce i negozi che lo scelgono">
        <source></source>
        <translation>Warehouse B: supplies the shops that choose it</translation>
    </message>
    <message id="Foglio ordine A">
        <source></source>
        <translation>Order sheet A</translation>
    </message>
    <message id="L'ordine del Magazzino A alla Fabbrica: la quantità si scrive nella casella sotto">
        <source></source>
        <translation>Warehouse A&apos;s order to the Factory: type the quantity in the box below</translation>
    </message>
    <message id="Foglio ordine B">
        <source></source>
        <translation>Order sheet B</translation>
    </message>
    <message id="L'ordine del Magazzino B alla Fabbrica: la quantità si scrive nella casella sotto">
        <source></source>
        <translation>Warehouse B&apos;s order to the Factory: type the quantity in the box below</translation>
    </message>
    <message id="Monete A">
        <source></source>
        <translation>Coins A</translation>
    </message>
    <message id="I costi del Magazzino A: ordini e mantenimento, nelle caselle sotto">
        <source></source>
        <translation>Warehouse A&apos;s costs: orders and holding, in the boxes below</translation>
    </message>
    <message id="Monete B">
        <source></source>
        <translation>Coins B</translation>
    </message>
    <message id="I costi del Magazzino B: ordini e mantenimento, nelle caselle sotto">
        <source></source>
        <translation>Warehouse B&apos;s costs: orders and holding, in the boxes below</translation>
    </message>
    <message id="Camion A">
        <source></source>
        <translation>Lorry A</translation>
    </message>
    <message id="Il camion della merce in viaggio dalla Fabbrica al Magazzino A">
        <source></source>
        <translation>The lorry of the goods travelling from the Factory to Warehouse A</translation>
    </message>
    <message id="Camion B">
        <source></source>
        <translation>Lorry B</translation>
    </message>
    <message id="Il camion della merce in viaggio dalla Fabbrica al Magazzino B">
        <source></source>
        <translation>The lorry of the goods travelling from the Factory to Warehouse B</translation>
    </message>
    <message id="Strada A">
        <source></source>
        <translation>Road A</translation>
    </message>
    <message id="La strada dalla Fabbrica al Magazzino A, percorsa dal camion durante il viaggio">
        <source></source>
        <translation>The road from the Factory to Warehouse A, along which the lorry travels</translation>
    </message>
    <message id="Strada B">
        <source></source>
        <translation>Road B</translation>
    </message>
    <message id="La strada dalla Fabbrica al Magazzino B, percorsa dal camion durante il viaggio">
        <source></source>
        <translation>The road from the Factory to Warehouse B, along which the lorry travels</translation>
    </message>
    <message id="Pezzi forniti dalla Fabbrica">
        <source></source>
        <translation>Units supplied by the Factory</translation>
    </message>
    <message id="Pezzi forniti finora dalla Fabbrica, scorte iniziali comprese, in pezzi">
        <source></source>
        <translation>Units supplied so far by the Factory, starting stocks included, in units</translation>
    </message>
    <message id="Merce camion A">
        <source></source>
        <translation>Goods lorry A</translation>
    </message>
    <message id="Pezzi a bordo del camion per il Magazzino A: il numero a destra">
        <source></source>
        <translation>Units on board the lorry for Warehouse A: the number on the right</translation>
    </message>
    <message id="Merce in viaggio A">
        <source></source>
        <translation>Goods in transit A</translation>
    </message>
    <message id="Pezzi in viaggio dalla Fabbrica al Magazzino A (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the Factory to Warehouse A (0: no trip), in units</translation>
    </message>
    <message id="Giorni camion A">
        <source></source>
        <translation>Days lorry A</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del camion al Magazzino A: il numero a destra">
        <source></source>
        <translation>Days before the lorry reaches Warehouse A: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo A">
        <source></source>
        <translation>Days to arrival A</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Magazzino A, in giorni">
        <source></source>
        <translation>Days before the goods reach Warehouse A, in days</translation>
    </message>
    <message id="Merce camion B">
        <source></source>
        <translation>Goods lorry B</translation>
    </message>
    <message id="Pezzi a bordo del camion per il Magazzino B: il numero a destra">
        <source></source>
        <translation>Units on board the lorry for Warehouse B: the number on the right</translation>
    </message>
    <message id="Merce in viaggio B">
        <source></source>
        <translation>Goods in transit B</translation>
    </message>
    <message id="Pezzi in viaggio dalla Fabbrica al Magazzino B (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the Factory to Warehouse B (0: no trip), in units</translation>
    </message>
    <message id="Giorni camion B">
        <source></source>
        <translation>Days lorry B</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del camion al Magazzino B: il numero a destra">
        <source></source>
        <translation>Days before the lorry reaches Warehouse B: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo B">
        <source></source>
        <translation>Days to arrival B</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Magazzino B, in giorni">
        <source></source>
        <translation>Days before the goods reach Warehouse B, in days</translation>
    </message>
    <message id="Qm Magazzino A">
        <source></source>
        <translation>EOQ Warehouse A</translation>
    </message>
    <message id="Quantità economica d'ordine dalla Fabbrica al Magazzino A (Om), in pezzi">
        <source></source>
        <translation>Economic order quantity from the Factory to Warehouse A (Om), in units</translation>
    </message>
    <message id="Qm Magazzino B">
        <source></source>
        <translation>EOQ Warehouse B</translation>
    </message>
    <message id="Quantità economica d'ordine dalla Fabbrica al Magazzino B (Om), in pezzi">
        <source></source>
        <translation>Economic order quantity from the Factory to Warehouse B (Om), in units</translation>
    </message>
    <message id="Scorta Magazzino A">
        <source></source>
        <translation>Stock Warehouse A</translation>
    </message>
    <message id="Scorta del Magazzino A a fine giornata, in pezzi">
        <source></source>
        <translation>Warehouse A&apos;s stock at the end of the day, in units</translation>
    </message>
    <message id="Scorta Magazzino B">
        <source></source>
        <translation>Stock Warehouse B</translation>
    </message>
    <message id="Scorta del Magazzino B a fine giornata, in pezzi">
        <source></source>
        <translation>Warehouse B&apos;s stock at the end of the day, in units</translation>
    </message>
    <message id="Ordine Magazzino A">
        <source></source>
        <translation>Order Warehouse A</translation>
    </message>
    <message id="Ordine del Magazzino A alla Fabbrica, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Warehouse A&apos;s order to the Factory, in units: it leaves with the next day</translation>
    </message>
    <message id="Ordine Magazzino B">
        <source></source>
        <translation>Order Warehouse B</translation>
    </message>
    <message id="Ordine del Magazzino B alla Fabbrica, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Warehouse B&apos;s order to the Factory, in units: it leaves with the next day</translation>
    </message>
    <message id="Costo ordini Magazzino A">
        <source></source>
        <translation>Order cost Warehouse A</translation>
    </message>
    <message id="Costo dei viaggi dalla Fabbrica al Magazzino A finora, in €">
        <source></source>
        <translation>Cost of the trips from the Factory to Warehouse A so far, in €</translation>
    </message>
    <message id="€">
        <source></source>
        <translation>€</translation>
    </message>
    <message id="Mantenimento Magazzino A">
        <source></source>
        <translation>Holding Warehouse A</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Magazzino A finora, in €">
        <source></source>
        <translation>Holding cost of Warehouse A&apos;s stock so far, in €</translation>
    </message>
    <message id="Costo ordini Magazzino B">
        <source></source>
        <translation>Order cost Warehouse B</translation>
    </message>
    <message id="Costo dei viaggi dalla Fabbrica al Magazzino B finora, in €">
        <source></source>
        <translation>Cost of the trips from the Factory to Warehouse B so far, in €</translation>
    </message>
    <message id="Mantenimento Magazzino B">
        <source></source>
        <translation>Holding Warehouse B</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Magazzino B finora, in €">
        <source></source>
        <translation>Holding cost of Warehouse B&apos;s stock so far, in €</translation>
    </message>
    <message id="Automatico">
        <source></source>
        <translation>Automatic</translation>
    </message>
    <message id="Gioca da solo i giorni che restano, con il suggerimento prima di ogni giorno">
        <source></source>
        <translation>Plays the remaining days by itself, with the suggestion before each day</translation>
    </message>
    <message id="Suggerimento">
        <source></source>
        <translation>Suggestion</translation>
    </message>
    <message id="Scrive negli ordini le quantità suggerite per il prossimo giorno">
        <source></source>
        <translation>Writes the suggested quantities for the next day into the orders</translation>
    </message>
    <message id="Giorno successivo">
        <source></source>
        <translation>Next day</translation>
    </message>
    <message id="Fa passare un giorno: viaggi, ordini, vendite e conti">
        <source></source>
        <translation>Moves on one day: trips, orders, sales and accounts</translation>
    </message>
    <message id="Divisore">
        <source></source>
        <translation>Divider</translation>
    </message>
    <message id="Separa i rifornimenti dei magazzini, sopra, dalle consegne ai negozi, sotto">
        <source></source>
        <translation>Separates the warehouses&apos; supplies, above, from the deliveries to the shops, below</translation>
    </message>
    <message id="Strada negozi">
        <source></source>
        <translation>Shops road</translation>
    </message>
    <message id="La strada dai magazzini ai negozi, percorsa dai carrelli durante il viaggio">
        <source></source>
        <translation>The road from the warehouses to the shops, along which the forklifts travel</translation>
    </message>
    <message id="Carrello Negozio 1">
        <source></source>
        <translation>Forklift Shop 1</translation>
    </message>
    <message id="Il carrello della merce in viaggio verso il Negozio 1">
        <source></source>
        <translation>The forklift of the goods travelling to Shop 1</translation>
    </message>
    <message id="Carrello Negozio 2">
        <source></source>
        <translation>Forklift Shop 2</translation>
    </message>
    <message id="Il carrello della merce in viaggio verso il Negozio 2">
        <source></source>
        <translation>The forklift of the goods travelling to Shop 2</translation>
    </message>
    <message id="Carrello Negozio 3">
        <source></source>
        <translation>Forklift Shop 3</translation>
    </message>
    <message id="Il carrello della merce in viaggio verso il Negozio 3">
        <source></source>
        <translation>The forklift of the goods travelling to Shop 3</translation>
    </message>
    <message id="Carrello Negozio 4">
        <source></source>
        <translation>Forklift Shop 4</translation>
    </message>
    <message id="Il carrello della merce in viaggio verso il Negozio 4">
        <source></source>
        <translation>The forklift of the goods travelling to Shop 4</translation>
    </message>
    <message id="Merce carrello 1">
        <source></source>
        <translation>Goods forklift 1</translation>
    </message>
    <message id="Pezzi a bordo del carrello per il Negozio 1: il numero a destra">
        <source></source>
        <translation>Units on board the forklift for Shop 1: the number on the right</translation>
    </message>
    <message id="Merce in viaggio 1">
        <source></source>
        <translation>Goods in transit 1</translation>
    </message>
    <message id="Pezzi in viaggio dal magazzino al Negozio 1 (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the warehouse to Shop 1 (0: no trip), in units</translation>
    </message>
    <message id="Giorni carrello 1">
        <source></source>
        <translation>Days forklift 1</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del carrello al Negozio 1: il numero a destra">
        <source></source>
        <translation>Days before the forklift reaches Shop 1: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo 1">
        <source></source>
        <translation>Days to arrival 1</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Negozio 1, in giorni">
        <source></source>
        <translation>Days before the goods reach Shop 1, in days</translation>
    </message>
    <message id="Merce carrello 2">
        <source></source>
        <translation>Goods forklift 2</translation>
    </message>
    <message id="Pezzi a bordo del carrello per il Negozio 2: il numero a destra">
        <source></source>
        <translation>Units on board the forklift for Shop 2: the number on the right</translation>
    </message>
    <message id="Merce in viaggio 2">
        <source></source>
        <translation>Goods in transit 2</translation>
    </message>
    <message id="Pezzi in viaggio dal magazzino al Negozio 2 (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the warehouse to Shop 2 (0: no trip), in units</translation>
    </message>
    <message id="Giorni carrello 2">
        <source></source>
        <translation>Days forklift 2</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del carrello al Negozio 2: il numero a destra">
        <source></source>
        <translation>Days before the forklift reaches Shop 2: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo 2">
        <source></source>
        <translation>Days to arrival 2</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Negozio 2, in giorni">
        <source></source>
        <translation>Days before the goods reach Shop 2, in days</translation>
    </message>
    <message id="Merce carrello 3">
        <source></source>
        <translation>Goods forklift 3</translation>
    </message>
    <message id="Pezzi a bordo del carrello per il Negozio 3: il numero a destra">
        <source></source>
        <translation>Units on board the forklift for Shop 3: the number on the right</translation>
    </message>
    <message id="Merce in viaggio 3">
        <source></source>
        <translation>Goods in transit 3</translation>
    </message>
    <message id="Pezzi in viaggio dal magazzino al Negozio 3 (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the warehouse to Shop 3 (0: no trip), in units</translation>
    </message>
    <message id="Giorni carrello 3">
        <source></source>
        <translation>Days forklift 3</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del carrello al Negozio 3: il numero a destra">
        <source></source>
        <translation>Days before the forklift reaches Shop 3: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo 3">
        <source></source>
        <translation>Days to arrival 3</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Negozio 3, in giorni">
        <source></source>
        <translation>Days before the goods reach Shop 3, in days</translation>
    </message>
    <message id="Merce carrello 4">
        <source></source>
        <translation>Goods forklift 4</translation>
    </message>
    <message id="Pezzi a bordo del carrello per il Negozio 4: il numero a destra">
        <source></source>
        <translation>Units on board the forklift for Shop 4: the number on the right</translation>
    </message>
    <message id="Merce in viaggio 4">
        <source></source>
        <translation>Goods in transit 4</translation>
    </message>
    <message id="Pezzi in viaggio dal magazzino al Negozio 4 (0: nessun viaggio), in pezzi">
        <source></source>
        <translation>Units travelling from the warehouse to Shop 4 (0: no trip), in units</translation>
    </message>
    <message id="Giorni carrello 4">
        <source></source>
        <translation>Days forklift 4</translation>
    </message>
    <message id="Giorni che mancano all'arrivo del carrello al Negozio 4: il numero a destra">
        <source></source>
        <translation>Days before the forklift reaches Shop 4: the number on the right</translation>
    </message>
    <message id="Giorni all'arrivo 4">
        <source></source>
        <translation>Days to arrival 4</translation>
    </message>
    <message id="Giorni che mancano all'arrivo della merce al Negozio 4, in giorni">
        <source></source>
        <translation>Days before the goods reach Shop 4, in days</translation>
    </message>
    <message id="Nuova">
        <source></source>
        <translation>New</translation>
    </message>
    <message id="Azzera la simulazione e apre lo scenario per una nuova partita">
        <source></source>
        <translation>Resets the simulation and opens the scenario for a new run</translation>
    </message>
    <message id="Vedi Dati">
        <source></source>
        <translation>View Data</translation>
    </message>
    <message id="Mostra lo scenario in vigore, senza poterlo cambiare">
        <source></source>
        <translation>Shows the scenario in force, without letting it change</translation>
    </message>
    <message id="Il Negozio 1: vende ai clienti la merce che ha in scorta">
        <source></source>
        <translation>Shop 1: sells its customers the goods it has in stock</translation>
    </message>
    <message id="Il Negozio 2: vende ai clienti la merce che ha in scorta">
        <source></source>
        <translation>Shop 2: sells its customers the goods it has in stock</translation>
    </message>
    <message id="Il Negozio 3: vende ai clienti la merce che ha in scorta">
        <source></source>
        <translation>Shop 3: sells its customers the goods it has in stock</translation>
    </message>
    <message id="Il Negozio 4: vende ai clienti la merce che ha in scorta">
        <source></source>
        <translation>Shop 4: sells its customers the goods it has in stock</translation>
    </message>
    <message id="Qm Negozio 1 da A">
        <source></source>
        <translation>EOQ Shop 1 from A</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino A al Negozio 1 (Oa), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse A to Shop 1 (Oa), in units</translation>
    </message>
    <message id="Qm Negozio 2 da A">
        <source></source>
        <translation>EOQ Shop 2 from A</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino A al Negozio 2 (Oa), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse A to Shop 2 (Oa), in units</translation>
    </message>
    <message id="Qm Negozio 3 da A">
        <source></source>
        <translation>EOQ Shop 3 from A</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino A al Negozio 3 (Oa), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse A to Shop 3 (Oa), in units</translation>
    </message>
    <message id="Qm Negozio 4 da A">
        <source></source>
        <translation>EOQ Shop 4 from A</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino A al Negozio 4 (Oa), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse A to Shop 4 (Oa), in units</translation>
    </message>
    <message id="Qm Negozio 1 da B">
        <source></source>
        <translation>EOQ Shop 1 from B</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino B al Negozio 1 (Ob), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse B to Shop 1 (Ob), in units</translation>
    </message>
    <message id="Qm Negozio 2 da B">
        <source></source>
        <translation>EOQ Shop 2 from B</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino B al Negozio 2 (Ob), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse B to Shop 2 (Ob), in units</translation>
    </message>
    <message id="Qm Negozio 3 da B">
        <source></source>
        <translation>EOQ Shop 3 from B</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino B al Negozio 3 (Ob), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse B to Shop 3 (Ob), in units</translation>
    </message>
    <message id="Qm Negozio 4 da B">
        <source></source>
        <translation>EOQ Shop 4 from B</translation>
    </message>
    <message id="Quantità economica d'ordine dal Magazzino B al Negozio 4 (Ob), in pezzi">
        <source></source>
        <translation>Economic order quantity from Warehouse B to Shop 4 (Ob), in units</translation>
    </message>
    <message id="Scorta Negozio 1">
        <source></source>
        <translation>Stock Shop 1</translation>
    </message>
    <message id="Scorta del Negozio 1 a fine giornata (Posseduto), in pezzi">
        <source></source>
        <translation>Shop 1&apos;s stock at the end of the day (On hand), in units</translation>
    </message>
    <message id="Scorta Negozio 2">
        <source></source>
        <translation>Stock Shop 2</translation>
    </message>
    <message id="Scorta del Negozio 2 a fine giornata (Posseduto), in pezzi">
        <source></source>
        <translation>Shop 2&apos;s stock at the end of the day (On hand), in units</translation>
    </message>
    <message id="Scorta Negozio 3">
        <source></source>
        <translation>Stock Shop 3</translation>
    </message>
    <message id="Scorta del Negozio 3 a fine giornata (Posseduto), in pezzi">
        <source></source>
        <translation>Shop 3&apos;s stock at the end of the day (On hand), in units</translation>
    </message>
    <message id="Scorta Negozio 4">
        <source></source>
        <translation>Stock Shop 4</translation>
    </message>
    <message id="Scorta del Negozio 4 a fine giornata (Posseduto), in pezzi">
        <source></source>
        <translation>Shop 4&apos;s stock at the end of the day (On hand), in units</translation>
    </message>
    <message id="Magazzino Negozio 1">
        <source></source>
        <translation>Warehouse Shop 1</translation>
    </message>
    <message id="Il magazzino, A o B, da cui parte l'ordine del Negozio 1">
        <source></source>
        <translation>The warehouse, A or B, that Shop 1&apos;s order leaves from</translation>
    </message>
    <message id="Magazzino Negozio 2">
        <source></source>
        <translation>Warehouse Shop 2</translation>
    </message>
    <message id="Il magazzino, A o B, da cui parte l'ordine del Negozio 2">
        <source></source>
        <translation>The warehouse, A or B, that Shop 2&apos;s order leaves from</translation>
    </message>
    <message id="Magazzino Negozio 3">
        <source></source>
        <translation>Warehouse Shop 3</translation>
    </message>
    <message id="Il magazzino, A o B, da cui parte l'ordine del Negozio 3">
        <source></source>
        <translation>The warehouse, A or B, that Shop 3&apos;s order leaves from</translation>
    </message>
    <message id="Magazzino Negozio 4">
        <source></source>
        <translation>Warehouse Shop 4</translation>
    </message>
    <message id="Il magazzino, A o B, da cui parte l'ordine del Negozio 4">
        <source></source>
        <translation>The warehouse, A or B, that Shop 4&apos;s order leaves from</translation>
    </message>
    <message id="Ordine Negozio 1">
        <source></source>
        <translation>Order Shop 1</translation>
    </message>
    <message id="Ordine del Negozio 1 al magazzino scelto, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Shop 1&apos;s order to the chosen warehouse, in units: it leaves with the next day</translation>
    </message>
    <message id="Ordine Negozio 2">
        <source></source>
        <translation>Order Shop 2</translation>
    </message>
    <message id="Ordine del Negozio 2 al magazzino scelto, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Shop 2&apos;s order to the chosen warehouse, in units: it leaves with the next day</translation>
    </message>
    <message id="Ordine Negozio 3">
        <source></source>
        <translation>Order Shop 3</translation>
    </message>
    <message id="Ordine del Negozio 3 al magazzino scelto, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Shop 3&apos;s order to the chosen warehouse, in units: it leaves with the next day</translation>
    </message>
    <message id="Ordine Negozio 4">
        <source></source>
        <translation>Order Shop 4</translation>
    </message>
    <message id="Ordine del Negozio 4 al magazzino scelto, in pezzi: parte con il prossimo giorno">
        <source></source>
        <translation>Shop 4&apos;s order to the chosen warehouse, in units: it leaves with the next day</translation>
    </message>
    <message id="Domanda Negozio 1">
        <source></source>
        <translation>Demand Shop 1</translation>
    </message>
    <message id="Pezzi chiesti dai clienti del Negozio 1 nell'ultimo giorno, venduti o no, in pezzi">
        <source></source>
        <translation>Units asked for by Shop 1&apos;s customers on the last day, sold or not, in units</translation>
    </message>
    <message id="Ricavo Negozio 1">
        <source></source>
        <translation>Revenue Shop 1</translation>
    </message>
    <message id="Ricavo delle vendite del Negozio 1 finora, in €">
        <source></source>
        <translation>Revenue of Shop 1&apos;s sales so far, in €</translation>
    </message>
    <message id="Acquisto Negozio 1">
        <source></source>
        <translation>Purchases Shop 1</translation>
    </message>
    <message id="Costo d'acquisto dei pezzi venduti dal Negozio 1 finora, in €">
        <source></source>
        <translation>Purchase cost of the units sold by Shop 1 so far, in €</translation>
    </message>
    <message id="Costo ordini Negozio 1">
        <source></source>
        <translation>Order cost Shop 1</translation>
    </message>
    <message id="Costo dei viaggi verso il Negozio 1 finora, in €">
        <source></source>
        <translation>Cost of the trips to Shop 1 so far, in €</translation>
    </message>
    <message id="Mantenimento Negozio 1">
        <source></source>
        <translation>Holding Shop 1</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Negozio 1 finora, in €">
        <source></source>
        <translation>Holding cost of Shop 1&apos;s stock so far, in €</translation>
    </message>
    <message id="Domanda Negozio 2">
        <source></source>
        <translation>Demand Shop 2</translation>
    </message>
    <message id="Pezzi chiesti dai clienti del Negozio 2 nell'ultimo giorno, venduti o no, in pezzi">
        <source></source>
        <translation>Units asked for by Shop 2&apos;s customers on the last day, sold or not, in units</translation>
    </message>
    <message id="Ricavo Negozio 2">
        <source></source>
        <translation>Revenue Shop 2</translation>
    </message>
    <message id="Ricavo delle vendite del Negozio 2 finora, in €">
        <source></source>
        <translation>Revenue of Shop 2&apos;s sales so far, in €</translation>
    </message>
    <message id="Acquisto Negozio 2">
        <source></source>
        <translation>Purchases Shop 2</translation>
    </message>
    <message id="Costo d'acquisto dei pezzi venduti dal Negozio 2 finora, in €">
        <source></source>
        <translation>Purchase cost of the units sold by Shop 2 so far, in €</translation>
    </message>
    <message id="Costo ordini Negozio 2">
        <source></source>
        <translation>Order cost Shop 2</translation>
    </message>
    <message id="Costo dei viaggi verso il Negozio 2 finora, in €">
        <source></source>
        <translation>Cost of the trips to Shop 2 so far, in €</translation>
    </message>
    <message id="Mantenimento Negozio 2">
        <source></source>
        <translation>Holding Shop 2</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Negozio 2 finora, in €">
        <source></source>
        <translation>Holding cost of Shop 2&apos;s stock so far, in €</translation>
    </message>
    <message id="Domanda Negozio 3">
        <source></source>
        <translation>Demand Shop 3</translation>
    </message>
    <message id="Pezzi chiesti dai clienti del Negozio 3 nell'ultimo giorno, venduti o no, in pezzi">
        <source></source>
        <translation>Units asked for by Shop 3&apos;s customers on the last day, sold or not, in units</translation>
    </message>
    <message id="Ricavo Negozio 3">
        <source></source>
        <translation>Revenue Shop 3</translation>
    </message>
    <message id="Ricavo delle vendite del Negozio 3 finora, in €">
        <source></source>
        <translation>Revenue of Shop 3&apos;s sales so far, in €</translation>
    </message>
    <message id="Acquisto Negozio 3">
        <source></source>
        <translation>Purchases Shop 3</translation>
    </message>
    <message id="Costo d'acquisto dei pezzi venduti dal Negozio 3 finora, in €">
        <source></source>
        <translation>Purchase cost of the units sold by Shop 3 so far, in €</translation>
    </message>
    <message id="Costo ordini Negozio 3">
        <source></source>
        <translation>Order cost Shop 3</translation>
    </message>
    <message id="Costo dei viaggi verso il Negozio 3 finora, in €">
        <source></source>
        <translation>Cost of the trips to Shop 3 so far, in €</translation>
    </message>
    <message id="Mantenimento Negozio 3">
        <source></source>
        <translation>Holding Shop 3</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Negozio 3 finora, in €">
        <source></source>
        <translation>Holding cost of Shop 3&apos;s stock so far, in €</translation>
    </message>
    <message id="Domanda Negozio 4">
        <source></source>
        <translation>Demand Shop 4</translation>
    </message>
    <message id="Pezzi chiesti dai clienti del Negozio 4 nell'ultimo giorno, venduti o no, in pezzi">
        <source></source>
        <translation>Units asked for by Shop 4&apos;s customers on the last day, sold or not, in units</translation>
    </message>
    <message id="Ricavo Negozio 4">
        <source></source>
        <translation>Revenue Shop 4</translation>
    </message>
    <message id="Ricavo delle vendite del Negozio 4 finora, in €">
        <source></source>
        <translation>Revenue of Shop 4&apos;s sales so far, in €</translation>
    </message>
    <message id="Acquisto Negozio 4">
        <source></source>
        <translation>Purchases Shop 4</translation>
    </message>
    <message id="Costo d'acquisto dei pezzi venduti dal Negozio 4 finora, in €">
        <source></source>
        <translation>Purchase cost of the units sold by Shop 4 so far, in €</translation>
    </message>
    <message id="Costo ordini Negozio 4">
        <source></source>
        <translation>Order cost Shop 4</translation>
    </message>
    <message id="Costo dei viaggi verso il Negozio 4 finora, in €">
        <source></source>
        <translation>Cost of the trips to Shop 4 so far, in €</translation>
    </message>
    <message id="Mantenimento Negozio 4">
        <source></source>
        <translation>Holding Shop 4</translation>
    </message>
    <message id="Costo di mantenimento delle scorte del Negozio 4 finora, in €">
        <source></source>
        <translation>Holding cost of Shop 4&apos;s stock so far, in €</translation>
    </message>
    <message id="L'ultimo giorno simulato (0 prima del primo), in giorni">
        <source></source>
        <translation>The last day simulated (0 before the first), in days</translation>
    </message>
    <message id="Pezzi venduti">
        <source></source>
        <translation>Units sold</translation>
    </message>
    <message id="Pezzi venduti finora dai quattro negozi, in pezzi">
        <source></source>
        <translation>Units sold so far by the four shops, in units</translation>
    </message>
    <message id="Ricavi totali">
        <source></source>
        <translation>Total revenue</translation>
    </message>
    <message id="Ricavi dei quattro negozi finora, in €">
        <source></source>
        <translation>Revenue of the four shops so far, in €</translation>
    </message>
    <message id="Acquisti totali">
        <source></source>
        <translation>Total purchases</translation>
    </message>
    <message id="Costo d'acquisto dei pezzi venduti finora, in €">
        <source></source>
        <translation>Purchase cost of the units sold so far, in €</translation>
    </message>
    <message id="Costo ordini totale">
        <source></source>
        <translation>Total order cost</translation>
    </message>
    <message id="Costo di tutti i viaggi finora, magazzini e negozi, in €">
        <source></source>
        <translation>Cost of all the trips so far, warehouses and shops, in €</translation>
    </message>
    <message id="Mantenimento totale">
        <source></source>
        <translation>Total holding</translation>
    </message>
    <message id="Costo di mantenimento di tutte le scorte finora, magazzini e negozi, in €">
        <source></source>
        <translation>Holding cost of all the stocks so far, warehouses and shops, in €</translation>
    </message>
    <message id="Profitto">
        <source></source>
        <translation>Profit</translation>
    </message>
    <message id="Profitto finora: ricavi meno acquisti, ordini e mantenimento, in €">
        <source></source>
        <translation>Profit so far: revenue less purchases, orders and holding, in €</translation>
    </message>
    <message id="Strumenti">
        <source></source>
        <translation>Tools</translation>
    </message>
    <message id="Il menu degli strumenti: guida, andamento, file ed esportazioni">
        <source></source>
        <translation>The tools menu: guide, trend, files and exports</translation>
    </message>
    <message id="Immagine Fabbrica">
        <source></source>
        <translation>Factory picture</translation>
    </message>
    <message id="La Fabbrica, con i dati generali dello scenario">
        <source></source>
        <translation>The Factory, with the scenario&apos;s general data</translation>
    </message>
    <message id="Immagine euro">
        <source></source>
        <translation>Euro picture</translation>
    </message>
    <message id="I costi dei magazzini e dei viaggi verso i negozi">
        <source></source>
        <translation>The costs of the warehouses and of the trips to the shops</translation>
    </message>
    <message id="Logo">
        <source></source>
        <translation>Logo</translation>
    </message>
    <message id="Lorvane, simulatore di una catena di distribuzione">
        <source></source>
        <translation>Lorvane, simulator of a distribution chain</translation>
    </message>
    <message id="Logo piccolo">
        <source></source>
        <translation>Small logo</translation>
    </message>
    <message id="Durata">
        <source></source>
        <translation>Length</translation>
    </message>
    <message id="Durata della simulazione: l'ultimo giorno che si può giocare, in giorni">
        <source></source>
        <translation>Length of the simulation: the last day that can be played, in days</translation>
    </message>
    <message id="Prezzo di vendita">
        <source></source>
        <translation>Sale price</translation>
    </message>
    <message id="Prezzo di vendita di un pezzo ai clienti dei negozi, in €">
        <source></source>
        <translation>Price of a unit sold to the shops&apos; customers, in €</translation>
    </message>
    <message id="Prezzo d'acquisto">
        <source></source>
        <translation>Purchase price</translation>
    </message>
    <message id="Prezzo d'acquisto di un pezzo, pagato quando il pezzo è venduto, in €">
        <source></source>
        <translation>Purchase price of a unit, paid when the unit is sold, in €</translation>
    </message>
    <message id="Giorni dell'anno">
        <source></source>
        <translation>Days in a year</translation>
    </message>
    <message id="Giorni di un anno, per il costo di mantenimento di un giorno, in giorni">
        <source></source>
        <translation>Days in a year, for a day&apos;s holding cost, in days</translation>
    </message>
    <message id="Domanda massima">
        <source></source>
        <translation>Maximum demand</translation>
    </message>
    <message id="Domanda massima di un negozio in un giorno, in pezzi">
        <source></source>
        <translation>A shop&apos;s maximum demand in a day, in units</translation>
    </message>
    <message id="Tipo di domanda">
        <source></source>
        <translation>Kind of demand</translation>
    </message>
    <message id="Tipo di domanda: fisse (sempre la massima), variabili o casuali (da 0 alla massima)">
        <source></source>
        <translation>Kind of demand: fisse (fixed, always the maximum), variabili or casuali (varying or random, from 0 to the maximum)</translation>
    </message>
    <message id="Costo viaggio Magazzino A">
        <source></source>
        <translation>Trip cost Warehouse A</translation>
    </message>
    <message id="Costo di un viaggio dalla Fabbrica al Magazzino A, in €">
        <source></source>
        <translation>Cost of a trip from the Factory to Warehouse A, in €</translation>
    </message>
    <message id="Tasso mantenimento A">
        <source></source>
        <translation>Holding rate A</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Magazzino A, in frazione del prezzo d'acquisto (0,21 = 21%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Warehouse A, as a fraction of the purchase price (0,21 = 21%)</translation>
    </message>
    <message id="frazione del prezzo d'acquisto">
        <source></source>
        <translation>fraction of the purchase price</translation>
    </message>
    <message id="Viaggio Magazzino A">
        <source></source>
        <translation>Trip Warehouse A</translation>
    </message>
    <message id="Durata del viaggio dalla Fabbrica al Magazzino A, in giorni">
        <source></source>
        <translation>Length of the trip from the Factory to Warehouse A, in days</translation>
    </message>
    <message id="Scorta iniziale Magazzino A">
        <source></source>
        <translation>Starting stock Warehouse A</translation>
    </message>
    <message id="Scorta del Magazzino A all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Warehouse A&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Costo viaggio Magazzino B">
        <source></source>
        <translation>Trip cost Warehouse B</translation>
    </message>
    <message id="Costo di un viaggio dalla Fabbrica al Magazzino B, in €">
        <source></source>
        <translation>Cost of a trip from the Factory to Warehouse B, in €</translation>
    </message>
    <message id="Tasso mantenimento B">
        <source></source>
        <translation>Holding rate B</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Magazzino B, in frazione del prezzo d'acquisto (0,21 = 21%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Warehouse B, as a fraction of the purchase price (0,21 = 21%)</translation>
    </message>
    <message id="Viaggio Magazzino B">
        <source></source>
        <translation>Trip Warehouse B</translation>
    </message>
    <message id="Durata del viaggio dalla Fabbrica al Magazzino B, in giorni">
        <source></source>
        <translation>Length of the trip from the Factory to Warehouse B, in days</translation>
    </message>
    <message id="Scorta iniziale Magazzino B">
        <source></source>
        <translation>Starting stock Warehouse B</translation>
    </message>
    <message id="Scorta del Magazzino B all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Warehouse B&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Viaggio A Negozio 1">
        <source></source>
        <translation>Trip A Shop 1</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino A al Negozio 1, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse A to Shop 1, in days</translation>
    </message>
    <message id="Viaggio A Negozio 2">
        <source></source>
        <translation>Trip A Shop 2</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino A al Negozio 2, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse A to Shop 2, in days</translation>
    </message>
    <message id="Viaggio A Negozio 3">
        <source></source>
        <translation>Trip A Shop 3</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino A al Negozio 3, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse A to Shop 3, in days</translation>
    </message>
    <message id="Viaggio A Negozio 4">
        <source></source>
        <translation>Trip A Shop 4</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino A al Negozio 4, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse A to Shop 4, in days</translation>
    </message>
    <message id="Viaggio B Negozio 1">
        <source></source>
        <translation>Trip B Shop 1</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino B al Negozio 1, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse B to Shop 1, in days</translation>
    </message>
    <message id="Viaggio B Negozio 2">
        <source></source>
        <translation>Trip B Shop 2</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino B al Negozio 2, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse B to Shop 2, in days</translation>
    </message>
    <message id="Viaggio B Negozio 3">
        <source></source>
        <translation>Trip B Shop 3</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino B al Negozio 3, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse B to Shop 3, in days</translation>
    </message>
    <message id="Viaggio B Negozio 4">
        <source></source>
        <translation>Trip B Shop 4</translation>
    </message>
    <message id="Durata del viaggio dal Magazzino B al Negozio 4, in giorni">
        <source></source>
        <translation>Length of the trip from Warehouse B to Shop 4, in days</translation>
    </message>
    <message id="Costo viaggio A Negozio 1">
        <source></source>
        <translation>Trip cost A Shop 1</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino A al Negozio 1, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse A to Shop 1, in €</translation>
    </message>
    <message id="Costo viaggio A Negozio 2">
        <source></source>
        <translation>Trip cost A Shop 2</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino A al Negozio 2, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse A to Shop 2, in €</translation>
    </message>
    <message id="Costo viaggio A Negozio 3">
        <source></source>
        <translation>Trip cost A Shop 3</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino A al Negozio 3, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse A to Shop 3, in €</translation>
    </message>
    <message id="Costo viaggio A Negozio 4">
        <source></source>
        <translation>Trip cost A Shop 4</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino A al Negozio 4, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse A to Shop 4, in €</translation>
    </message>
    <message id="Costo viaggio B Negozio 1">
        <source></source>
        <translation>Trip cost B Shop 1</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino B al Negozio 1, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse B to Shop 1, in €</translation>
    </message>
    <message id="Costo viaggio B Negozio 2">
        <source></source>
        <translation>Trip cost B Shop 2</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino B al Negozio 2, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse B to Shop 2, in €</translation>
    </message>
    <message id="Costo viaggio B Negozio 3">
        <source></source>
        <translation>Trip cost B Shop 3</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino B al Negozio 3, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse B to Shop 3, in €</translation>
    </message>
    <message id="Costo viaggio B Negozio 4">
        <source></source>
        <translation>Trip cost B Shop 4</translation>
    </message>
    <message id="Costo di un viaggio dal Magazzino B al Negozio 4, in €">
        <source></source>
        <translation>Cost of a trip from Warehouse B to Shop 4, in €</translation>
    </message>
    <message id="Tasso mantenimento Negozio 1">
        <source></source>
        <translation>Holding rate Shop 1</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Negozio 1, in frazione del prezzo d'acquisto (0,25 = 25%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Shop 1, as a fraction of the purchase price (0,25 = 25%)</translation>
    </message>
    <message id="Tasso mantenimento Negozio 2">
        <source></source>
        <translation>Holding rate Shop 2</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Negozio 2, in frazione del prezzo d'acquisto (0,25 = 25%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Shop 2, as a fraction of the purchase price (0,25 = 25%)</translation>
    </message>
    <message id="Tasso mantenimento Negozio 3">
        <source></source>
        <translation>Holding rate Shop 3</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Negozio 3, in frazione del prezzo d'acquisto (0,25 = 25%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Shop 3, as a fraction of the purchase price (0,25 = 25%)</translation>
    </message>
    <message id="Tasso mantenimento Negozio 4">
        <source></source>
        <translation>Holding rate Shop 4</translation>
    </message>
    <message id="Costo annuo di mantenimento di un pezzo nel Negozio 4, in frazione del prezzo d'acquisto (0,25 = 25%)">
        <source></source>
        <translation>Yearly holding cost of a unit in Shop 4, as a fraction of the purchase price (0,25 = 25%)</translation>
    </message>
    <message id="Scorta iniziale Negozio 1">
        <source></source>
        <translation>Starting stock Shop 1</translation>
    </message>
    <message id="Scorta del Negozio 1 all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Shop 1&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Scorta iniziale Negozio 2">
        <source></source>
        <translation>Starting stock Shop 2</translation>
    </message>
    <message id="Scorta del Negozio 2 all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Shop 2&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Scorta iniziale Negozio 3">
        <source></source>
        <translation>Starting stock Shop 3</translation>
    </message>
    <message id="Scorta del Negozio 3 all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Shop 3&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Scorta iniziale Negozio 4">
        <source></source>
        <translation>Starting stock Shop 4</translation>
    </message>
    <message id="Scorta del Negozio 4 all'inizio della simulazione, in pezzi">
        <source></source>
        <translation>Shop 4&apos;s stock at the start of the simulation, in units</translation>
    </message>
    <message id="Scorta di sicurezza">
        <source></source>
        <translation>Safety stock</translation>
    </message>
    <message id="Scorta di sicurezza usata dal suggerimento degli ordini, per ogni sede, in pezzi">
        <source></source>
        <translation>Safety stock used by the order suggestion, for each site, in units</translation>
    </message>
    <message id="Riduzione ordini">
        <source></source>
        <translation>Order reduction</translation>
    </message>
    <message id="Momento da cui il suggerimento riduce gli ordini dei magazzini, in frazione della durata">
        <source></source>
        <translation>When the suggestion starts reducing the warehouses&apos; orders, as a fraction of the length</translation>
    </message>
    <message id="frazione della durata">
        <source></source>
        <translation>fraction of the length</translation>
    </message>
    <message id="Moltiplicatore ordini">
        <source></source>
        <translation>Order multiplier</translation>
    </message>
    <message id="Numero intero che moltiplica l'ordine ridotto dei magazzini nel suggerimento">
        <source></source>
        <translation>Whole number that multiplies the warehouses&apos; reduced order in the suggestion</translation>
    </message>
    <message id="Conferma i dati">
        <source></source>
        <translation>Confirm the data</translation>
    </message>
    <message id="Conferma lo scenario: copia le scorte iniziali e calcola le quantità economiche">
        <source></source>
        <translation>Confirms the scenario: copies the starting stocks and works out the economic quantities</translation>
    </message>
    <message id="Segnale tutor">
        <source></source>
        <translation>Tutor signal</translation>
    </message>
    <message id="Segnale della modalità tutor attiva">
        <source></source>
        <translation>Signal that the tutor mode is on</translation>
    </message>
    <message id="La catena di distribuzione">
        <source></source>
        <translation>The distribution chain</translation>
    </message>
    <message id="Come passa una giornata">
        <source></source>
        <translation>How a day goes by</translation>
    </message>
    <message id="Ordinare la merce">
        <source></source>
        <translation>Ordering goods</translation>
    </message>
    <message id="La merce in viaggio">
        <source></source>
        <translation>Goods in transit</translation>
    </message>
    <message id="Domanda e vendite">
        <source></source>
        <translation>Demand and sales</translation>
    </message>
    <message id="Le scorte">
        <source></source>
        <translation>Stocks</translation>
    </message>
    <message id="Ricavi, costi e profitto">
        <source></source>
        <translation>Revenue, costs and profit</translation>
    </message>
    <message id="Il costo d'ordine">
        <source></source>
        <translation>The ordering cost</translation>
    </message>
    <message id="Il costo di mantenimento">
        <source></source>
        <translation>The holding cost</translation>
    </message>
    <message id="La quantità economica d'ordine (Om, Oa, Ob)">
        <source></source>
        <translation>The economic order quantity (Om, Oa, Ob)</translation>
    </message>
    <message id="Lo scenario">
        <source></source>
        <translation>The scenario</translation>
    </message>
    <message id="Il suggerimento degli ordini">
        <source></source>
        <translation>The order suggestion</translation>
    </message>
    <message id="La finestra principale, casella per casella">
        <source></source>
        <translation>The main window, box by box</translation>
    </message>
    <message id="La finestra dello scenario, casella per casella">
        <source></source>
        <translation>The scenario window, box by box</translation>
    </message>
    <message id="L'andamento, il riepilogo e i consigli">
        <source></source>
        <translation>The trend, the summary and the advice</translation>
    </message>
    <message id="Il menu Strumenti: file ed esportazioni">
        <source></source>
        <translation>The Tools menu: files and exports</translation>
    </message>
    <message id="Come usare la guida">
        <source></source>
        <translation>How to use the guide</translation>
    </message>
    <message id="Merce : ">
        <source></source>
        <translation>Goods : </translation>
    </message>
    <message id="Giorni  :">
        <source></source>
        <translation>Days  :</translation>
    </message>
    <message id="Venduto      Ricavo       acquisto       ordine     mantenim.">
        <source></source>
        <translation>Sold          Revenue     purchase       order         holding</translation>
    </message>
    <message id="Fabbrica  ">
        <source></source>
        <translation>Factory  </translation>
    </message>
    <message id="Magazzino A ">
        <source></source>
        <translation>Warehouse A </translation>
    </message>
    <message id="Magazzino B ">
        <source></source>
        <translation>Warehouse B </translation>
    </message>
    <message id="Ordine ">
        <source></source>
        <translation>Order </translation>
    </message>
    <message id="ordine">
        <source></source>
        <translation>order</translation>
    </message>
    <message id="mantenimento">
        <source></source>
        <translation>holding</translation>
    </message>
    <message id="suggerimento">
        <source></source>
        <translation>suggestion</translation>
    </message>
    <message id="Negozio 1 ">
        <source></source>
        <translation>Shop 1 </translation>
    </message>
    <message id="Posseduto">
        <source></source>
        <translation>On hand</translation>
    </message>
    <message id="Costi ">
        <source></source>
        <translation>Costs </translation>
    </message>
    <message id="Negozio 2 ">
        <source></source>
        <translation>Shop 2 </translation>
    </message>
    <message id="Negozio 3 ">
        <source></source>
        <translation>Shop 3 </translation>
    </message>
    <message id="Negozio 4 ">
        <source></source>
        <translation>Shop 4 </translation>
    </message>
    <message id="Totali ">
        <source></source>
        <translation>Totals </translation>
    </message>
    <message id="Costi Magazzino 1">
        <source></source>
        <translation>Costs Warehouse 1</translation>
    </message>
    <message id="Costi Magazzino 2">
        <source></source>
        <translation>Costs Warehouse 2</translation>
    </message>
    <message id="Negozi        1               2               3              4">
        <source></source>
        <translation>Shops          1               2               3              4</translation>
    </message>
    <message id="Il costo di acquisto non si paga quando si fa l'ordine o arriva la marce, ma quando la si è venduta">
        <source></source>
        <translation>The purchase cost is paid not when the order is placed or the goods arrive, but when they are sold</translation>
    </message>
    <message id="Dati generali">
        <source></source>
        <translation>General data</translation>
    </message>
    <message id="durata">
        <source></source>
        <translation>length</translation>
    </message>
    <message id="Ricavo">
        <source></source>
        <translation>Sales</translation>
    </message>
    <message id="€/pezzo">
        <source></source>
        <translation>€/unit</translation>
    </message>
    <message id="pezzo">
        <source></source>
        <translation>unit</translation>
    </message>
    <message id="anno">
        <source></source>
        <translation>year</translation>
    </message>
    <message id="V. max">
        <source></source>
        <translation>S. max</translation>
    </message>
    <message id="vendite">
        <source></source>
        <translation>sales</translation>
    </message>
    <message id="Vendit">
        <source></source>
        <translation>Type</translation>
    </message>
    <message id="€/viaggio">
        <source></source>
        <translation>€/trip</translation>
    </message>
    <message id="scorte">
        <source></source>
        <translation>stock</translation>
    </message>
    <message id="€/anno">
        <source></source>
        <translation>€/year</translation>
    </message>
    <message id="Viaggio">
        <source></source>
        <translation>Trip</translation>
    </message>
    <message id="Già in Magazzino">
        <source></source>
        <translation>Already in stock</translation>
    </message>
    <message id="Tempo viaggio">
        <source></source>
        <translation>Travel time</translation>
    </message>
    <message id="Costo ordine">
        <source></source>
        <translation>Order cost</translation>
    </message>
    <message id="Costo manten.">
        <source></source>
        <translation>Holding cost</translation>
    </message>
    <message id="Già in magazino">
        <source></source>
        <translation>Already in stock</translation>
    </message>
    <message id="Scorta Sicur">
        <source></source>
        <translation>Safety stk</translation>
    </message>
    <message id="Rid. Ord. M">
        <source></source>
        <translation>W. ord. red.</translation>
    </message>
    <message id="tempo">
        <source></source>
        <translation>time</translation>
    </message>
    <message id="U.Mol.Ord.M">
        <source></source>
        <translation>W.ord.mult.</translation>
    </message>
    <message id="intero">
        <source></source>
        <translation>integer</translation>
    </message>
    <message id="Ricavi = Venduto x Ricavo ">
        <source></source>
        <translation>Revenue = Sold x Sales </translation>
    </message>
    <message id="Costo acquisto = Venduto x Pezzo">
        <source></source>
        <translation>Purchase cost = Sold x Unit</translation>
    </message>
    <message id="Costo ordine = ordine">
        <source></source>
        <translation>Order cost = order</translation>
    </message>
    <message id="Costo mantenimento = Posseduto x Scorte x Pezzo / Anno">
        <source></source>
        <translation>Holding cost = On hand x Stock x Unit / Year</translation>
    </message>
    <message id="Profitto = Ricavi - Somma(Costi)">
        <source></source>
        <translation>Profit = Revenue - Sum(Costs)</translation>
    </message>
    <message id="Il costo di mantenimento si ha già dal momento in cui si fa l'ordine">
        <source></source>
        <translation>The holding cost starts as soon as the order is placed</translation>
    </message>
    <message id="versione 2 - 12 - 2011  ">
        <source></source>
        <translation>version 2 - 12 - 2011  </translation>
    </message>
    <message id="conferma i dati">
        <source></source>
        <translation>confirm the data</translation>
    </message>
    <message id="Andamento della simulazione">
        <source></source>
        <translation>Simulation trend</translation>
    </message>
    <message id="Andamento e confronto">
        <source></source>
        <translation>Trend and comparison</translation>
    </message>
    <message id="Andamento">
        <source></source>
        <translation>Trend</translation>
    </message>
    <message id="Confronto">
        <source></source>
        <translation>Comparison</translation>
    </message>
    <message id="Grafici e tabella dei valori">
        <source></source>
        <translation>Charts and table of figures</translation>
    </message>
    <message id="Grafici">
        <source></source>
        <translation>Graphs</translation>
    </message>
    <message id="Tabella dei valori di ogni giorno">
        <source></source>
        <translation>Table of the figures of every day</translation>
    </message>
    <message id="Tabella dei valori">
        <source></source>
        <translation>Values table</translation>
    </message>
    <message id="Esporta i grafici come PNG…">
        <source></source>
        <translation>Export the charts as PNG…</translation>
    </message>
    <message id="Esporta i grafici come SVG…">
        <source></source>
        <translation>Export the charts as SVG…</translation>
    </message>
    <message id="Rapporto PDF da consegnare…">
        <source></source>
        <translation>PDF report to hand in…</translation>
    </message>
    <message id="Consigli sulla partita">
        <source></source>
        <translation>Advice on the run</translation>
    </message>
    <message id="Esporta i grafici come PNG">
        <source></source>
        <translation>Export the charts as PNG</translation>
    </message>
    <message id="Immagine PNG (*.png)">
        <source></source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message id="Esporta i grafici come SVG">
        <source></source>
        <translation>Export the charts as SVG</translation>
    </message>
    <message id="Disegno SVG (*.svg)">
        <source></source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message id="Rapporto PDF">
        <source></source>
        <translation>PDF report</translation>
    </message>
    <message id="Documento PDF (*.pdf)">
        <source></source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message id=" da A">
        <source></source>
        <translation> from A</translation>
    </message>
    <message id=" da B">
        <source></source>
        <translation> from B</translation>
    </message>
    <message id="La partita, la politica del tutor e il piano migliore">
        <source></source>
        <translation>The run, the tutor&apos;s policy and the best plan</translation>
    </message>
    <message id="Ordini del piano migliore, giorno per giorno">
        <source></source>
        <translation>The best plan&apos;s orders, day by day</translation>
    </message>
    <message id="Stato del confronto">
        <source></source>
        <translation>State of the comparison</translation>
    </message>
    <message id="Premi «Confronta» per confrontare la partita con la politica del tutor e con il piano migliore sulla stessa domanda.">
        <source></source>
        <translation>Press “Compare” to compare the run with the tutor&apos;s policy and with the best plan on the same demand.</translation>
    </message>
    <message id="Profitto cumulato sulla stessa domanda">
        <source></source>
        <translation>Cumulative profit on the same demand</translation>
    </message>
    <message id="Profitto cumulato delle tre partite">
        <source></source>
        <translation>Cumulative profit of the three runs</translation>
    </message>
    <message id="Confronta">
        <source></source>
        <translation>Compare</translation>
    </message>
    <message id="Annulla">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Salva il piano migliore…">
        <source></source>
        <translation>Save the best plan…</translation>
    </message>
    <message id="Confronto in corso: la politica del tutor, poi il piano migliore…">
        <source></source>
        <translation>Comparing: the tutor&apos;s policy, then the best plan…</translation>
    </message>
    <message id="Interruzione della ricerca…">
        <source></source>
        <translation>Stopping the search…</translation>
    </message>
    <message id="Ricerca del piano migliore: nessun piano può superare %1">
        <source></source>
        <translation>Searching for the best plan: no plan can beat %1</translation>
    </message>
    <message id="La tua partita">
        <source></source>
        <translation>Your run</translation>
    </message>
    <message id="Politica del tutor">
        <source></source>
        <translation>Tutor&apos;s policy</translation>
    </message>
    <message id="Piano migliore">
        <source></source>
        <translation>Best plan</translation>
    </message>
    <message id="giorno">
        <source></source>
        <translation>day</translation>
    </message>
    <message id="Costo di acquisto">
        <source></source>
        <translation>Purchase cost</translation>
    </message>
    <message id="Costo di ordinazione">
        <source></source>
        <translation>Ordering cost</translation>
    </message>
    <message id="Costo di mantenimento">
        <source></source>
        <translation>Holding cost</translation>
    </message>
    <message id="tasso di riempimento (venduto ÷ domanda)">
        <source></source>
        <translation>fill rate (sold ÷ demand)</translation>
    </message>
    <message id="livello di servizio del ciclo (giorni senza esaurimento)">
        <source></source>
        <translation>cycle service level (days without a sell-out)</translation>
    </message>
    <message id="giorni di esaurimento">
        <source></source>
        <translation>sell-out days</translation>
    </message>
    <message id="scorta media (pezzi)">
        <source></source>
        <translation>average stock (units)</translation>
    </message>
    <message id="ordini">
        <source></source>
        <translation>orders</translation>
    </message>
    <message id="effetto frusta (varianza ordini ÷ varianza domanda)">
        <source></source>
        <translation>bullwhip ratio (variance of orders ÷ variance of demand)</translation>
    </message>
    <message id="risultato del sito">
        <source></source>
        <translation>result of the site</translation>
    </message>
    <message id="Dopo %1 giorni">
        <source></source>
        <translation>After %1 days</translation>
    </message>
    <message id="Lasciato sul tavolo">
        <source></source>
        <translation>Left on the table</translation>
    </message>
    <message id="Piano migliore non calcolabile: %1.">
        <source></source>
        <translation>The best plan cannot be computed: %1.</translation>
    </message>
    <message id="Confronto annullato.">
        <source></source>
        <translation>Comparison cancelled.</translation>
    </message>
    <message id="Piano migliore: %1">
        <source></source>
        <translation>Best plan: %1</translation>
    </message>
    <message id="; è il migliore possibile.">
        <source></source>
        <translation>; it is the best possible.</translation>
    </message>
    <message id=" Ricerca interrotta: il miglior piano trovato fin lì.">
        <source></source>
        <translation> Search stopped: the best plan found so far.</translation>
    </message>
    <message id="Confronto sulla stessa domanda">
        <source></source>
        <translation>Comparison on the same demand</translation>
    </message>
    <message id="Negozio">
        <source></source>
        <translation>Shop</translation>
    </message>
    <message id="Livello di%1servizio">
        <source></source>
        <translation>Service%1level</translation>
    </message>
    <message id="Giorni di%1esaurimento">
        <source></source>
        <translation>Sell-out%1days</translation>
    </message>
    <message id="Scorta media%1(pezzi)">
        <source></source>
        <translation>Average stock%1(units)</translation>
    </message>
    <message id="Magazzino">
        <source></source>
        <translation>Warehouse</translation>
    </message>
    <message id="Ordini%1ricevuti">
        <source></source>
        <translation>Orders%1received</translation>
    </message>
    <message id="Conto economico">
        <source></source>
        <translation>Income statement</translation>
    </message>
    <message id="Riepilogo dopo %1 giorni">
        <source></source>
        <translation>Summary after %1 days</translation>
    </message>
    <message id="dalla Fabbrica">
        <source></source>
        <translation>from the Factory</translation>
    </message>
    <message id="dal %1">
        <source></source>
        <translation>from %1</translation>
    </message>
    <message id="Il %1 è rimasto senza merce in %2 giorni: %3 pezzi di domanda persi, %4 di ricavo mancato.">
        <source></source>
        <translation>%1 ran out of goods on %2 days: %3 units of demand lost, %4 of revenue missed.</translation>
    </message>
    <message id="Il %1 non ha mandato merce ai negozi, ma ne ha tenuti in media %2 pezzi: il mantenimento è costato %3.">
        <source></source>
        <translation>%1 sent no goods to the shops, yet kept %2 units on average: holding them cost %3.</translation>
    </message>
    <message id="Nel %1 la merce è rimasta in media %2 giorni prima di partire per un negozio (scorta media %3 pezzi, quantità economica %4): il mantenimento è costato %5.">
        <source></source>
        <translation>At %1 the goods waited %2 days on average before leaving for a shop (average stock %3 units, economic quantity %4): holding them cost %5.</translation>
    </message>
    <message id="Hai rifornito il %1 %2 con %3 ordini di %4 pezzi in media, uno ogni %5 giorni; ">
        <source></source>
        <translation>You supplied %1 %2 with %3 orders of %4 units on average, one every %5 days; </translation>
    </message>
    <message id="con la quantità economica di %1 pezzi ne bastavano %2, uno ogni %3 giorni: %4 di viaggi in più.">
        <source></source>
        <translation>with the economic quantity of %1 units, %2 would have done, one every %3 days: %4 of extra trips.</translation>
    </message>
    <message id="con la quantità economica di %1 pezzi l'ordine sarebbe partito ogni %2 giorni: la merce in più è costata circa %3 di mantenimento.">
        <source></source>
        <translation>with the economic quantity of %1 units the order would have left every %2 days: the extra goods cost about %3 of holding.</translation>
    </message>
    <message id="mai">
        <source></source>
        <translation>never</translation>
    </message>
    <message id="ogni %1 giorni con circa %2 pezzi">
        <source></source>
        <translation>every %1 days with about %2 units</translation>
    </message>
    <message id="Consigli">
        <source></source>
        <translation>Advice</translation>
    </message>
    <message id="Scorte a fine giornata">
        <source></source>
        <translation>Stocks at the end of the day</translation>
    </message>
    <message id="Merce in viaggio verso ogni destinazione">
        <source></source>
        <translation>Goods in transit to each destination</translation>
    </message>
    <message id="Domanda e vendite cumulate dei negozi">
        <source></source>
        <translation>The shops&apos; cumulative demand and sales</translation>
    </message>
    <message id="tratteggio: domanda · linea: venduto · ●: giorno di esaurimento">
        <source></source>
        <translation>dashes: demand · line: sold · ●: sell-out day</translation>
    </message>
    <message id="Ricavo, costi e profitto cumulati">
        <source></source>
        <translation>Cumulative revenue, costs and profit</translation>
    </message>
    <message id="costi: acquisto, ordinazione, mantenimento">
        <source></source>
        <translation>costs: purchases, ordering, holding</translation>
    </message>
    <message id="Acquisto">
        <source></source>
        <translation>Purchases</translation>
    </message>
    <message id="Ordinazione">
        <source></source>
        <translation>Ordering</translation>
    </message>
    <message id="Mantenimento">
        <source></source>
        <translation>Holding</translation>
    </message>
    <message id="Grafico: %1">
        <source></source>
        <translation>Chart: %1</translation>
    </message>
    <message id="Valori in %1; le cifre di ogni giorno sono nella tabella dei valori">
        <source></source>
        <translation>Values in %1; the figures of every day are in the values table</translation>
    </message>
    <message id="%1: domanda">
        <source></source>
        <translation>%1: demand</translation>
    </message>
    <message id="%1: esaurito">
        <source></source>
        <translation>%1: sold out</translation>
    </message>
    <message id="Durata (giorni)">
        <source></source>
        <translation>Length (days)</translation>
    </message>
    <message id="Domanda massima (pezzi al giorno)">
        <source></source>
        <translation>Maximum demand (units a day)</translation>
    </message>
    <message id="Prezzo di vendita (€ al pezzo)">
        <source></source>
        <translation>Sale price (€ a unit)</translation>
    </message>
    <message id="Costo di acquisto (€ al pezzo)">
        <source></source>
        <translation>Purchase cost (€ a unit)</translation>
    </message>
    <message id="Scorta di sicurezza (pezzi)">
        <source></source>
        <translation>Safety stock (units)</translation>
    </message>
    <message id="Giorni in un anno">
        <source></source>
        <translation>Days in a year</translation>
    </message>
    <message id="Scenario">
        <source></source>
        <translation>Scenario</translation>
    </message>
    <message id="Lorvane — Rapporto della simulazione al giorno %1">
        <source></source>
        <translation>Lorvane — Simulation report on day %1</translation>
    </message>
    <message id="Lorvane — Rapporto della simulazione">
        <source></source>
        <translation>Lorvane — Simulation report</translation>
    </message>
    <message id="n.d.">
        <source></source>
        <translation>n/a</translation>
    </message>
    <message id="Casella">
        <source></source>
        <translation>Box</translation>
    </message>
    <message id="Che cosa mostra">
        <source></source>
        <translation>What it shows</translation>
    </message>
    <message id="Argomento">
        <source></source>
        <translation>Topic</translation>
    </message>
    <message id="Guida di Lorvane">
        <source></source>
        <translation>Lorvane guide</translation>
    </message>
    <message id="Cerca nella guida">
        <source></source>
        <translation>Search the guide</translation>
    </message>
    <message id="Argomenti della guida">
        <source></source>
        <translation>The guide&apos;s topics</translation>
    </message>
    <message id="Pagina della guida">
        <source></source>
        <translation>The guide&apos;s page</translation>
    </message>
    <message id="Il file %1 non è un file di testo (riga %2): non è un file di Lorvane.">
        <source></source>
        <translation>The file %1 is not a text file (line %2): it is not a Lorvane file.</translation>
    </message>
    <message id="Il file %1 non è un file di Lorvane valido: la riga %2 non è un comando («%3»).">
        <source></source>
        <translation>The file %1 is not a valid Lorvane file: line %2 is not a command (“%3”).</translation>
    </message>
    <message id="Il file %1 è più grande di %2 MiB: non è un file di Lorvane.">
        <source></source>
        <translation>The file %1 is larger than %2 MiB: it is not a Lorvane file.</translation>
    </message>
    <message id="Impossibile aprire il file %1: non esiste o non si può leggere.">
        <source></source>
        <translation>Cannot open the file %1: it does not exist or cannot be read.</translation>
    </message>
    <message id="Impossibile salvare il file %1: un testo contiene un a capo.">
        <source></source>
        <translation>Cannot save the file %1: a text holds a line break.</translation>
    </message>
    <message id="Impossibile salvare il file %1: sarebbe più grande di %2 MiB e non si potrebbe riaprire.">
        <source></source>
        <translation>Cannot save the file %1: it would be larger than %2 MiB and could not be opened again.</translation>
    </message>
    <message id="la domanda non è «variabili» né «casuali»">
        <source></source>
        <translation>the demand is neither “variabili” nor “casuali”</translation>
    </message>
    <message id="la durata non è un numero intero maggiore di zero">
        <source></source>
        <translation>the length is not a whole number above zero</translation>
    </message>
    <message id="la durata supera i %1 giorni">
        <source></source>
        <translation>the length is over %1 days</translation>
    </message>
    <message id="la domanda massima non è un numero intero">
        <source></source>
        <translation>the maximum demand is not a whole number</translation>
    </message>
    <message id="Impossibile salvare lo scenario %1 con la stessa domanda per tutta la classe: %2.">
        <source></source>
        <translation>Cannot save the scenario %1 with the same demand for the whole class: %2.</translation>
    </message>
    <message id="Apri…">
        <source></source>
        <translation>Open…</translation>
    </message>
    <message id="Salva scenario…">
        <source></source>
        <translation>Save scenario…</translation>
    </message>
    <message id="Salva partita…">
        <source></source>
        <translation>Save run…</translation>
    </message>
    <message id="Andamento…">
        <source></source>
        <translation>Trend…</translation>
    </message>
    <message id="Esporta CSV…">
        <source></source>
        <translation>Export CSV…</translation>
    </message>
    <message id="Studente…">
        <source></source>
        <translation>Student…</translation>
    </message>
    <message id="File recenti">
        <source></source>
        <translation>Recent files</translation>
    </message>
    <message id="Lingua">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="Guida…">
        <source></source>
        <translation>Guide…</translation>
    </message>
    <message id="File di Lorvane (*.lorvane)">
        <source></source>
        <translation>Lorvane files (*.lorvane)</translation>
    </message>
    <message id="Esporta CSV">
        <source></source>
        <translation>Export CSV</translation>
    </message>
    <message id="File CSV (*.csv)">
        <source></source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message id="Apri">
        <source></source>
        <translation>Open</translation>
    </message>
    <message id="Nessun file">
        <source></source>
        <translation>No file</translation>
    </message>
    <message id="La lingua scelta vale dal prossimo avvio di Lorvane.">
        <source></source>
        <translation>The language chosen applies from the next start of Lorvane.</translation>
    </message>
    <message id="Il file «%1» non c'è più: è stato tolto dai file recenti.">
        <source></source>
        <translation>The file “%1” is no longer there: it has been removed from the recent files.</translation>
    </message>
    <message id="La stessa domanda per tutta la classe">
        <source></source>
        <translation>The same demand for the whole class</translation>
    </message>
    <message id="Salva scenario">
        <source></source>
        <translation>Save scenario</translation>
    </message>
    <message id="Salva il piano migliore">
        <source></source>
        <translation>Save the best plan</translation>
    </message>
    <message id="Salva partita">
        <source></source>
        <translation>Save run</translation>
    </message>
    <message id="Apertura di %1…">
        <source></source>
        <translation>Opening %1…</translation>
    </message>
    <message id="Ferma">
        <source></source>
        <translation>Stop</translation>
    </message>
    <message id="Comandi del file eseguiti">
        <source></source>
        <translation>The file&apos;s commands played</translation>
    </message>
    <message id="Apertura di %1: giorno %2…">
        <source></source>
        <translation>Opening %1: day %2…</translation>
    </message>
    <message id="L'apertura di %1 è stata fermata: la partita è aperta fino al giorno %2, come il file l'aveva portata fin lì.">
        <source></source>
        <translation>Opening %1 was stopped: the run is open up to day %2, as the file had brought it so far.</translation>
    </message>
    <message id="Nel file %1 la riga %2 ha dato un errore: «%3» La partita è aperta con quell'errore, come quando era stata giocata.">
        <source></source>
        <translation>In the file %1, line %2 gave an error: “%3” The run is open with that error, as when it was played.</translation>
    </message>
    <message id="Errore interno del programma: %1">
        <source></source>
        <translation>Internal error of the program: %1</translation>
    </message>
    <message id="Impossibile scrivere il file">
        <source></source>
        <translation>Cannot write the file</translation>
    </message>
    <message id="Controllare che la cartella esista, sia scrivibile e che il disco non sia pieno. Il file di prima, se c'era, è rimasto com'era.">
        <source></source>
        <translation>Check that the folder exists and can be written to, and that the disk is not full. The file that was there before, if any, is as it was.</translation>
    </message>
    <message id="il contenuto non si è potuto preparare">
        <source></source>
        <translation>the contents could not be prepared</translation>
    </message>
    <message id="Nome e cognome">
        <source></source>
        <translation>Name and surname</translation>
    </message>
    <message id="Lorvane - Dati generali">
        <source></source>
        <translation>Lorvane - General data</translation>
    </message>
    <message id="Lorvane - Simulazione catena logistica di distribuzione - ing. Marenzi">
        <source></source>
        <translation>Lorvane - Simulation of a logistic distribution chain - ing. Marenzi</translation>
    </message>
    <message id="%1 — Giorno %2 di %3 (Esc per fermare)">
        <source></source>
        <translation>%1 — Day %2 of %3 (Esc to stop)</translation>
    </message>
    <message id="Profitto cumulato di ogni partita">
        <source></source>
        <translation>Cumulative profit of each run</translation>
    </message>
    <message id="Distribuzione dei profitti">
        <source></source>
        <translation>Distribution of the profits</translation>
    </message>
    <message id="Partite degli studenti">
        <source></source>
        <translation>Students&apos; runs</translation>
    </message>
    <message id="Partite">
        <source></source>
        <translation>Runs</translation>
    </message>
    <message id="Impronta">
        <source></source>
        <translation>Fingerprint</translation>
    </message>
    <message id="Lorvane — Rapporto della classe">
        <source></source>
        <translation>Lorvane — Class report</translation>
    </message>
    <message id="Cartella: %1">
        <source></source>
        <translation>Folder: %1</translation>
    </message>
    <message id="File">
        <source></source>
        <translation>File</translation>
    </message>
    <message id="Errore">
        <source></source>
        <translation>Error</translation>
    </message>
    <message id="Posizione">
        <source></source>
        <translation>Rank</translation>
    </message>
    <message id="Scarto dal piano migliore">
        <source></source>
        <translation>Gap to the best plan</translation>
    </message>
    <message id="Tasso di servizio">
        <source></source>
        <translation>Fill rate</translation>
    </message>
    <message id="Giorni di rottura di stock">
        <source></source>
        <translation>Stock-out days</translation>
    </message>
    <message id="Giorni">
        <source></source>
        <translation>Days</translation>
    </message>
    <message id="Orizzonte">
        <source></source>
        <translation>Horizon</translation>
    </message>
    <message id="Tutor sbloccato">
        <source></source>
        <translation>Tutor unlocked</translation>
    </message>
    <message id="Giorni con suggerimento">
        <source></source>
        <translation>Days with a suggestion</translation>
    </message>
    <message id="Giorni automatici">
        <source></source>
        <translation>Automatic days</translation>
    </message>
    <message id="Tipo">
        <source></source>
        <translation>Kind</translation>
    </message>
    <message id="Rigiocabile">
        <source></source>
        <translation>Replays</translation>
    </message>
    <message id="partita">
        <source></source>
        <translation>run</translation>
    </message>
    <message id="scenario">
        <source></source>
        <translation>scenario</translation>
    </message>
    <message id="non rigiocabile: la riga %1 non è un comando («%2»)">
        <source></source>
        <translation>does not replay: line %1 is not a command (“%2”)</translation>
    </message>
    <message id="Altri file">
        <source></source>
        <translation>Other files</translation>
    </message>
    <message id="Scenario %1">
        <source></source>
        <translation>Scenario %1</translation>
    </message>
    <message id="Esporta PDF…">
        <source></source>
        <translation>Export PDF…</translation>
    </message>
    <message id="Scenari della classe">
        <source></source>
        <translation>The class&apos;s scenarios</translation>
    </message>
    <message id="Tabella della classe">
        <source></source>
        <translation>Class table</translation>
    </message>
    <message id="Avanzamento della valutazione">
        <source></source>
        <translation>Grading progress</translation>
    </message>
    <message id="Classe — %1">
        <source></source>
        <translation>Class — %1</translation>
    </message>
    <message id="%1 di %2 file: confronto con il piano migliore…">
        <source></source>
        <translation>%1 of %2 files: comparing with the best plan…</translation>
    </message>
    <message id="%1 di %2 file">
        <source></source>
        <translation>%1 of %2 files</translation>
    </message>
    <message id="Valutazione annullata.">
        <source></source>
        <translation>Grading cancelled.</translation>
    </message>
    <message id="File valutati: %1.">
        <source></source>
        <translation>Files graded: %1.</translation>
    </message>
    <message id="File che non si rigiocano: che cosa non va in ciascuno.">
        <source></source>
        <translation>Files that do not replay: what is wrong with each.</translation>
    </message>
    <message id="Impronta %1 · durata %2 giorni · partite: %3">
        <source></source>
        <translation>Fingerprint %1 · horizon %2 days · runs: %3</translation>
    </message>
    <message id="Esporta PDF">
        <source></source>
        <translation>Export PDF</translation>
    </message>
    <message id="Confronta partite…">
        <source></source>
        <translation>Compare runs…</translation>
    </message>
    <message id="Confronta partite">
        <source></source>
        <translation>Compare runs</translation>
    </message>
    <message id="non è un file Lorvane">
        <source></source>
        <translation>not a Lorvane file</translation>
    </message>
    <message id="collegamento fuori dalla cartella">
        <source></source>
        <translation>link out of the folder</translation>
    </message>
    <message id="collegamento a una cartella">
        <source></source>
        <translation>link to a folder</translation>
    </message>
    <message id="non è un file regolare">
        <source></source>
        <translation>not a regular file</translation>
    </message>
    <message id="più grande di 1 MiB">
        <source></source>
        <translation>larger than 1 MiB</translation>
    </message>
    <message id="file vuoto">
        <source></source>
        <translation>empty file</translation>
    </message>
    <message id="partita di un altro scenario">
        <source></source>
        <translation>run of another scenario</translation>
    </message>
    <message id="non è un file di testo">
        <source></source>
        <translation>not a text file</translation>
    </message>
    <message id="scenario: nessuna partita">
        <source></source>
        <translation>scenario: no run</translation>
    </message>
    <message id="Nessun giorno">
        <source></source>
        <translation>No day</translation>
    </message>
    <message id="nessuno scenario confermato: conferma i dati">
        <source></source>
        <translation>no scenario confirmed: confirm the data</translation>
    </message>
    <message id="lo scenario non è stato confermato: una cifra dello scenario non è un numero">
        <source></source>
        <translation>the scenario was not confirmed: a figure of the scenario is not a number</translation>
    </message>
    <message id="lo scenario non è stato confermato: cifre dello scenario troppo grandi">
        <source></source>
        <translation>the scenario was not confirmed: figures of the scenario too large</translation>
    </message>
    <message id="lo scenario non è stato confermato: divisione per zero nelle cifre dello scenario">
        <source></source>
        <translation>the scenario was not confirmed: a division by zero in the scenario&apos;s figures</translation>
    </message>
    <message id="lo scenario non è stato confermato: operazione non valida nelle cifre dello scenario">
        <source></source>
        <translation>the scenario was not confirmed: an invalid operation in the scenario&apos;s figures</translation>
    </message>
    <message id="Tasso di servizio (%)">
        <source></source>
        <translation>Fill rate (%)</translation>
    </message>
    <message id="Scarto dal piano migliore (%)">
        <source></source>
        <translation>Gap to the best plan (%)</translation>
    </message>
    <message id="collegamento circolare">
        <source></source>
        <translation>link that leads back to itself</translation>
    </message>
    <message id="collegamento a un file che non c'è">
        <source></source>
        <translation>link to a file that is not there</translation>
    </message>
    <message id="lo stesso file di %1">
        <source></source>
        <translation>the same file as %1</translation>
    </message>
    <message id="non rigiocabile: riga %1: guasto interno">
        <source></source>
        <translation>does not play again: line %1: internal fault</translation>
    </message>
    <message id="non valutato: gioca più di %1 giorni (alla riga %2)">
        <source></source>
        <translation>not graded: plays more than %1 days (at line %2)</translation>
    </message>
    <message id="due file dello stesso studente: conta questo">
        <source></source>
        <translation>two files of the same student: this one counts</translation>
    </message>
    <message id="due file dello stesso studente: conta %1">
        <source></source>
        <translation>two files of the same student: %1 counts</translation>
    </message>
    <message id="Impossibile aprire il file %1: non è un file regolare (è una cartella, una pipe o un dispositivo).">
        <source></source>
        <translation>Cannot open the file %1: it is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message id="non si può leggere: accesso negato">
        <source></source>
        <translation>cannot be read: permission denied</translation>
    </message>
    <message id="non si può leggere: il file non c'è più">
        <source></source>
        <translation>cannot be read: the file is no longer there</translation>
    </message>
    <message id="non si può leggere">
        <source></source>
        <translation>cannot be read</translation>
    </message>
    <message id="nessuna percentuale: il piano migliore non guadagna più di 0 €">
        <source></source>
        <translation>no percentage: the best plan earns no more than 0 €</translation>
    </message>
    <message id="%1 in meno">
        <source></source>
        <translation>%1 less</translation>
    </message>
    <message id="; il migliore finora: %1 (%2)">
        <source></source>
        <translation>; the best so far: %1 (%2)</translation>
    </message>
    <message id="scarto %1">
        <source></source>
        <translation>gap %1</translation>
    </message>
    <message id="%1 in meno; %2">
        <source></source>
        <translation>%1 less; %2</translation>
    </message>
    <message id="; nessun piano può superare %1 (%2)">
        <source></source>
        <translation>; no plan can beat %1 (%2)</translation>
    </message>
    <message id="il turno precedente è questa stessa cartella: nessun confronto">
        <source></source>
        <translation>the earlier round is this very folder: nothing compared</translation>
    </message>
    <message id="il turno precedente non ha partite che si possano rigiocare: nessun confronto">
        <source></source>
        <translation>the earlier round has no run that plays again: nothing compared</translation>
    </message>
    <message id="i due turni sono di scenari diversi: nessun confronto">
        <source></source>
        <translation>the two rounds are of different scenarios: nothing compared</translation>
    </message>
    <message id="Sotto il piano migliore (€)">
        <source></source>
        <translation>Below the best plan (€)</translation>
    </message>
    <message id="Voto">
        <source></source>
        <translation>Mark</translation>
    </message>
    <message id="Perché nessun profitto">
        <source></source>
        <translation>Why no profit</translation>
    </message>
    <message id="Perché nessuno scarto">
        <source></source>
        <translation>Why no gap</translation>
    </message>
    <message id="Perché nessuna posizione">
        <source></source>
        <translation>Why no rank</translation>
    </message>
    <message id="Turno precedente: file">
        <source></source>
        <translation>Earlier round: file</translation>
    </message>
    <message id="Turno precedente: profitto (€)">
        <source></source>
        <translation>Earlier round: profit (€)</translation>
    </message>
    <message id="Turno precedente: scarto (%)">
        <source></source>
        <translation>Earlier round: gap (%)</translation>
    </message>
    <message id="Turno precedente: posizione">
        <source></source>
        <translation>Earlier round: rank</translation>
    </message>
    <message id="Variazione dello scarto (punti)">
        <source></source>
        <translation>Change of the gap (points)</translation>
    </message>
    <message id="nessun giorno giocato">
        <source></source>
        <translation>no day played</translation>
    </message>
    <message id="incompleta (giorno %1 di %2)">
        <source></source>
        <translation>incomplete (day %1 of %2)</translation>
    </message>
    <message id="domanda diversa per ogni partita">
        <source></source>
        <translation>a different demand for every run</translation>
    </message>
    <message id="piano migliore non calcolato">
        <source></source>
        <translation>best plan not worked out</translation>
    </message>
    <message id="piano migliore non calcolabile: %1">
        <source></source>
        <translation>best plan cannot be computed: %1</translation>
    </message>
    <message id="valutazione interrotta">
        <source></source>
        <translation>grading stopped</translation>
    </message>
    <message id="nessuna partita in questo turno">
        <source></source>
        <translation>no run in this round</translation>
    </message>
    <message id="Scarto dal piano migliore nei due turni">
        <source></source>
        <translation>Gap to the best plan in both rounds</translation>
    </message>
    <message id="Turno precedente">
        <source></source>
        <translation>Earlier round</translation>
    </message>
    <message id="Questo turno">
        <source></source>
        <translation>This round</translation>
    </message>
    <message id="Scarto (%)">
        <source></source>
        <translation>Gap (%)</translation>
    </message>
    <message id="Posizione nel turno precedente">
        <source></source>
        <translation>Rank in the earlier round</translation>
    </message>
    <message id="Scarto nel turno precedente">
        <source></source>
        <translation>Gap in the earlier round</translation>
    </message>
    <message id="Variazione dello scarto">
        <source></source>
        <translation>Change of the gap</translation>
    </message>
    <message id="Profitto nel turno precedente">
        <source></source>
        <translation>Profit in the earlier round</translation>
    </message>
    <message id="Confronta con un turno precedente…">
        <source></source>
        <translation>Compare with an earlier round…</translation>
    </message>
    <message id="Voti…">
        <source></source>
        <translation>Marks…</translation>
    </message>
    <message id="Confronta con un turno precedente">
        <source></source>
        <translation>Compare with an earlier round</translation>
    </message>
    <message id="Confronto con il turno precedente annullato.">
        <source></source>
        <translation>Comparison with the earlier round cancelled.</translation>
    </message>
    <message id="Confronto con il turno precedente: %1.">
        <source></source>
        <translation>Compared with the earlier round: %1.</translation>
    </message>
    <message id="Voti">
        <source></source>
        <translation>Marks</translation>
    </message>
    <message id="Voto di una partita pari al piano migliore:">
        <source></source>
        <translation>Mark of a run as good as the best plan:</translation>
    </message>
    <message id="Con uno scarto dal piano migliore di:">
        <source></source>
        <translation>With a gap to the best plan of:</translation>
    </message>
    <message id="il voto è:">
        <source></source>
        <translation>the mark is:</translation>
    </message>
    <message id="Nessun voto">
        <source></source>
        <translation>No marks</translation>
    </message>
    <message id="I voti vanno in linea retta fra i due punti, arrotondati al mezzo voto, mai fuori dai due voti.">
        <source></source>
        <translation>Marks go in a straight line between the two points, rounded to half marks, never outside the two marks.</translation>
    </message>
    <message id="il margine delle vendite mancate (%1)">
        <source></source>
        <translation>the margin of the missed sales (%1)</translation>
    </message>
    <message id="il costo di ordinazione in più (%1)">
        <source></source>
        <translation>the extra ordering cost (%1)</translation>
    </message>
    <message id="il costo di mantenimento in più (%1)">
        <source></source>
        <translation>the extra holding cost (%1)</translation>
    </message>
    <message id="Con il senno di poi, sulla stessa domanda il piano migliore guadagna %1 in più; la differenza maggiore è nel %2, dove guadagna %3 in più, soprattutto per %4: il piano migliore lo riforniva %5, tu %6.">
        <source></source>
        <translation>With hindsight, on the same demand the best plan earns %1 more; the largest difference is at %2, where it earns %3 more, mostly through %4: the best plan supplied it %5, you %6.</translation>
    </message>
    <message id="Nessuna partita da riprovare: i dati non sono stati confermati">
        <source></source>
        <translation>No run to try again: the data have not been confirmed</translation>
    </message>
    <message id="La partita è al giorno 0: non c'è un giorno a cui tornare">
        <source></source>
        <translation>The run is at day 0: there is no day to go back to</translation>
    </message>
    <message id="Si può tornare solo a un giorno già giocato, dal giorno 0 al giorno prima dell'ultimo">
        <source></source>
        <translation>You can only go back to a day already played, from day 0 to the day before the last</translation>
    </message>
    <message id="Non si può tornare indietro durante la simulazione automatica: fermala prima">
        <source></source>
        <translation>You cannot go back during the automatic simulation: stop it first</translation>
    </message>
    <message id="Questa partita non tiene la registrazione delle sue azioni">
        <source></source>
        <translation>This run keeps no recording of its actions</translation>
    </message>
    <message id="La partita rigiocata fino a quel giorno non è risultata identica: non è cambiato nulla">
        <source></source>
        <translation>The run played again up to that day did not come out identical: nothing has changed</translation>
    </message>
    <message id="troppo lungo per la regola migliore">
        <source></source>
        <translation>too long for the best rule</translation>
    </message>
    <message id="cifre troppo grandi per la regola migliore">
        <source></source>
        <translation>figures too large for the best rule</translation>
    </message>
    <message id="dati dello scenario non leggibili per la regola migliore">
        <source></source>
        <translation>the scenario&apos;s data cannot be read for the best rule</translation>
    </message>
    <message id="una partita dello scenario si ferma con un errore">
        <source></source>
        <translation>a run of the scenario stops with an error</translation>
    </message>
    <message id="ricerca della regola interrotta">
        <source></source>
        <translation>the search for the rule was stopped</translation>
    </message>
    <message id="Scarto dalla regola migliore (%)">
        <source></source>
        <translation>Gap to the best rule (%)</translation>
    </message>
    <message id="Perché nessuno scarto dalla regola">
        <source></source>
        <translation>Why no gap to the rule</translation>
    </message>
    <message id="regola migliore non calcolabile: %1">
        <source></source>
        <translation>best rule cannot be computed: %1</translation>
    </message>
    <message id="nessuna percentuale: la regola migliore non guadagna più di 0 €">
        <source></source>
        <translation>no percentage: the best rule earns no more than 0 €</translation>
    </message>
    <message id="Scarto dalla regola migliore">
        <source></source>
        <translation>Gap to the best rule</translation>
    </message>
    <message id="Salva la regola come partita">
        <source></source>
        <translation>Save the rule as a run</translation>
    </message>
    <message id="La regola migliore in parole">
        <source></source>
        <translation>The best rule in words</translation>
    </message>
    <message id="Salva la regola come partita…">
        <source></source>
        <translation>Save the rule as a run…</translation>
    </message>
    <message id="Regola migliore">
        <source></source>
        <translation>Best rule</translation>
    </message>
    <message id="%1: non ordina mai.">
        <source></source>
        <translation>%1: never orders.</translation>
    </message>
    <message id="%1: quando la merce posseduta più quella in viaggio scende a %2 o meno, ordina fino a %3 dal %4 (dall'altro magazzino se il suo non può mandare tutto).">
        <source></source>
        <translation>%1: when the goods on hand plus those on their way fall to %2 or less, order up to %3 from %4 (from the other warehouse if its own cannot send it all).</translation>
    </message>
    <message id="%1: quando la merce sua e dei negozi che ordinano da lui, posseduta più quella in viaggio, scende a %2 o meno, ordina alla Fabbrica fino a %3.">
        <source></source>
        <translation>%1: when its goods and those of the shops that order from it, on hand plus on their way, fall to %2 or less, order up to %3 from the Factory.</translation>
    </message>
    <message id="nessun ordine">
        <source></source>
        <translation>no order</translation>
    </message>
    <message id="%1 ordini di %2 pezzi in media">
        <source></source>
        <translation>%1 orders of %2 units on average</translation>
    </message>
    <message id="Regola migliore non calcolabile: %1.">
        <source></source>
        <translation>Best rule cannot be computed: %1.</translation>
    </message>
    <message id="La regola migliore, scelta su %1 domande simulate dello scenario senza conoscere la tua, guadagna %2 sulla tua domanda.">
        <source></source>
        <translation>The best rule, chosen on %1 simulated demands of the scenario without knowing yours, earns %2 on your demand.</translation>
    </message>
    <message id="Valore del conoscere il futuro (il piano migliore con il senno di poi meno la regola): %1.">
        <source></source>
        <translation>Value of knowing the future (the best plan with hindsight minus the rule): %1.</translation>
    </message>
    <message id="Al %1 hai mandato %2, con una scorta media di %3 pezzi; la regola gli manda %4 e ne tiene in media %5 pezzi.">
        <source></source>
        <translation>To %1 you sent %2, with an average stock of %3 units; the rule sends it %4 and keeps %5 units on average.</translation>
    </message>
    <message id="La regola migliore">
        <source></source>
        <translation>The best rule</translation>
    </message>
    <message id="il giorno da cui confrontare non è un giorno giocato">
        <source></source>
        <translation>the day to compare from is not a day played</translation>
    </message>
    <message id="Profitto prima di riprovare">
        <source></source>
        <translation>Profit before trying again</translation>
    </message>
    <message id="Riprova dal giorno…">
        <source></source>
        <translation>Try again from day…</translation>
    </message>
    <message id="Salva la partita prima di riprovare">
        <source></source>
        <translation>Save the run before trying again</translation>
    </message>
    <message id="Riprova dal giorno">
        <source></source>
        <translation>Try again from day</translation>
    </message>
    <message id="Torna alla fine del giorno (da 0 a %1). I giorni dopo avranno la stessa domanda; la partita di adesso resta accanto, come «prima di riprovare».">
        <source></source>
        <translation>Go back to the end of day (0 to %1). The days after will have the same demand; the run as it is now stays beside it, as “before trying again”.</translation>
    </message>
    <message id="Salva la partita prima di riprovare…">
        <source></source>
        <translation>Save the run before trying again…</translation>
    </message>
    <message id="Da quale giorno:">
        <source></source>
        <translation>From which day:</translation>
    </message>
    <message id="Da quale giorno">
        <source></source>
        <translation>From which day</translation>
    </message>
    <message id="Il tutor e il piano migliore riprendono la tua partita dalla fine di questo giorno">
        <source></source>
        <translation>The tutor and the best plan take over your run from the end of this day</translation>
    </message>
    <message id="Prima di riprovare">
        <source></source>
        <translation>Before trying again</translation>
    </message>
    <message id="Dalla fine del giorno %1, con i giorni prima come li hai giocati. ">
        <source></source>
        <translation>From the end of day %1, with the days before as you played them. </translation>
    </message>
    <message id="La regola migliore, scelta sull'unica domanda dello scenario, guadagna %2 sulla tua domanda.">
        <source></source>
        <translation>The best rule, chosen on the scenario&apos;s only demand, earns %2 on your demand.</translation>
    </message>
</context>
</TS>
