import Kit

// A veil of ink over the world, for the HUD. It keeps taps from the world, and the world's names from under it.
Card {
    color: Theme.inkVeil
    dark: true

    data: [
        Blocker {
            z: -1
        },
        Cover {
        }
    ]
}
